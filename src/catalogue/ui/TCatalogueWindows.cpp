/*
 * Defines the window slots; each std::function starts empty until a part assigns it.
 */
#include "TCatalogueWindows.h"

TCatalogueWindows::Window TCatalogueWindows::Administration;
TCatalogueWindows::Window TCatalogueWindows::BuildWebSite;
TCatalogueWindows::Window TCatalogueWindows::ImportProducts;
TCatalogueWindows::Window TCatalogueWindows::ImportCategories;
TCatalogueWindows::Window TCatalogueWindows::ProductEditor;
