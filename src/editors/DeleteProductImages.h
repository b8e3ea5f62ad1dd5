#pragma once
// Removing product pictures: the file in the catalogue's image folder and its image row.
class QString;
class QWidget;
class TdmTables;

// Deletes every image of the current product (the image table shows the product's rows), asking per image
// with Yes, No and Yes to All.
void DeleteProductImages(TdmTables &tables, const QString &imagesFolder, QWidget *parent);
