#pragma once
// "Merchant Registration": the company details the hosting server needs, the merchant ID on that server, the
// currency, the weight unit and the language of the server's messages.
#include "TAdminPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

class TMerchantRegistrationPage : public TAdminPage {
  Q_OBJECT
public:
  TMerchantRegistrationPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  // Whether the country has states (the list is enabled) and one is chosen.
  bool StateListEnabled() const;
  bool StateChosen() const;
  // Shows the merchant ID the store holds (after the server gave one).
  void ShowMerchantId(const QString &id);

  QTabWidget *pcCompany = nullptr;
  QLineEdit *edtBusinessName = nullptr, *edtContactName = nullptr, *edtCity = nullptr, *edtZipCode = nullptr,
            *edtPhone = nullptr, *edtEmail = nullptr, *edtURL = nullptr, *edtWebsiteName = nullptr,
            *edtMerchantID = nullptr;
  QComboBox *cbBusinessType = nullptr, *cbCountry = nullptr, *cbState = nullptr, *cbCurrency = nullptr,
            *cbWeight = nullptr, *cbServerLanguage = nullptr;
  QPlainTextEdit *memAddress = nullptr;

protected:
  void RetranslateUi() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void FillCountries(int selectedId);
  void CountryChanged();
  void FillStates(int selectedId);
  bool CheckEmail();
  int m_language = 0;
  QList<QLabel *> m_labels;
  QLabel *lblWebsiteHint = nullptr;
};
