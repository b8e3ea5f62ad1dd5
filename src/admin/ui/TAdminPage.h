#pragma once
// A page of the Administration window: its controls are filled from the edited copy of the store settings
// (LoadFrom) and written back into it (StoreTo) when the window applies. Every control that edits something
// reports the change (Modified); server pages end with an "Update Server" button.
#include "TAdminContext.h"
#include "TAdminPages.h"

#include <QStringList>
#include <QWidget>

namespace kelvo {
class Table;
}

class QAbstractButton;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TTallyshop_2;

class TAdminPage : public QWidget {
  Q_OBJECT
public:
  TAdminPage(int page, TAdminContext &context, QWidget *parent = nullptr);

  int Page() const { return m_page; }
  virtual void LoadFrom(const TTallyshop_2 &settings) = 0;
  virtual void StoreTo(TTallyshop_2 &settings) const = 0;
  // The store's theme was replaced by another one (chosen in the list): pages showing theme values reload.
  virtual void ThemeChanged(const TTallyshop_2 &) {}
  // Called when the page is shown.
  virtual void Shown() {}

  // The page's "Update Server" button (null on pages without one).
  QPushButton *UpdateServerButton() const { return m_updateServer; }

signals:
  void Modified();
  void UpdateServerRequested();

protected:
  QVBoxLayout *Body() const { return m_body; }
  TAdminContext &Context() const { return m_context; }
  // Adds the "Update Server" button at the bottom of the page.
  void AddUpdateServerButton();
  // Adds a row of buttons at the bottom of the page, left-aligned, with the object names given; returns them in
  // that order (their texts come with the page's translation).
  QList<QPushButton *> AddButtonRow(const QStringList &objectNames);
  // Connects the control's change signals to Modified (edits, spins, sliders, lists, check boxes, buttons).
  void Watch(QWidget *control);
  // Deletes the table's row shown in `row` of a grid over its view after `question` is answered Yes, and
  // emits Modified; a table error is shown. Nothing happens for an empty table or no row.
  void DeleteViewRow(kelvo::Table &table, int row, const QString &question);
  void changeEvent(QEvent *event) override;
  virtual void RetranslateUi() {}

private:
  void RetranslateTitle();
  int m_page;
  TAdminContext &m_context;
  QLabel *m_title = nullptr;
  QVBoxLayout *m_body = nullptr;
  QPushButton *m_updateServer = nullptr;
};
