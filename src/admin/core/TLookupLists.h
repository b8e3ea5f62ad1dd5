#pragma once
// The countries, states and currencies the company page offers, read from the reference tables
// ("country.db", "state.db", "currency.db") without moving them.
#include <QList>
#include <QString>

namespace kelvo {
class Table;
}

namespace kelvo::admin {

struct TLookupItem {
  int id = 0;
  QString name;
};

class TLookupLists {
public:
  // Tables not owned; a null or closed table gives empty lists.
  TLookupLists(kelvo::Table *countries, kelvo::Table *states, kelvo::Table *currencies);

  // The countries of a language (their LCID), by name.
  QList<TLookupItem> Countries(int lcid) const;
  // The states of a country in a language, by name.
  QList<TLookupItem> States(int lcid, int countryId) const;
  // Every currency, by name.
  QList<TLookupItem> Currencies() const;

  bool HasCountry(int lcid, int countryId) const;
  bool HasState(int lcid, int countryId, int stateId) const;
  bool HasCurrency(int currencyId) const;

private:
  kelvo::Table *m_countries, *m_states, *m_currencies;
};

} // namespace kelvo::admin
