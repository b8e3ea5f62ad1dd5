#pragma once
// Base of the four pages of the order manager's main window (orders, customers, templates, e-mail log): a
// row of command buttons above the page's body. InitPage runs when an account is opened or closed and after
// every language switch.
#include <QFrame>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TOrderManagerSession;

class TOrderManagerPage : public QWidget {
  Q_OBJECT
public:
  TOrderManagerPage(TOrderManagerSession &session, QWidget *parent = nullptr);

  // Brings the page up to date with the open account (none: the page is cleared).
  virtual void InitPage() {}
  // The page's body, below the buttons: the page's views go here.
  QFrame *Body() const { return m_body; }
  QVBoxLayout *BodyLayout() const { return m_bodyLayout; }
  TOrderManagerSession &Session() const { return m_session; }

protected:
  QPushButton *AddButton(const char *objectName);
  void changeEvent(QEvent *event) override;
  virtual void RetranslateUi() = 0;

private:
  TOrderManagerSession &m_session;
  QHBoxLayout *m_buttons = nullptr;
  QFrame *m_body = nullptr;
  QVBoxLayout *m_bodyLayout = nullptr;
};
