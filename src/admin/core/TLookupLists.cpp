/*
 * Reads the country, state and currency lists from tables it doesn't own and answers membership
 * questions from them. Every list goes through read, which queries with a filter, builds id-name
 * pairs and sorts them by locale-aware name. Each Has method rebuilds the whole list and then
 * searches it by id, so every check costs a full query and sort.
 */
#include "TLookupLists.h"

#include "Table.h"

#include <algorithm>

namespace kelvo::admin {
namespace {

QList<TLookupItem> read(kelvo::Table *t, const TableFilter &filter, const char *idField, const char *nameField) {
  QList<TLookupItem> out;
  // A null or closed table yields an empty list, so every Has check on it answers false.
  if (!t || !t->Active()) return out;
  for (const TableRecord &r : t->Query(filter))
    out.append({r.Value(idField).toInt(), r.Value(nameField).toString()});
  // stable_sort keeps the query order among names that compare as equal.
  std::stable_sort(out.begin(), out.end(), [](const TLookupItem &a, const TLookupItem &b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return out;
}

bool contains(const QList<TLookupItem> &items, int id) {
  return std::any_of(items.begin(), items.end(), [id](const TLookupItem &i) { return i.id == id; });
}

} // namespace

TLookupLists::TLookupLists(kelvo::Table *countries, kelvo::Table *states, kelvo::Table *currencies)
    : m_countries(countries), m_states(states), m_currencies(currencies) {}

QList<TLookupItem> TLookupLists::Countries(int lcid) const {
  return read(m_countries, TableFilter::Equals("LCID", lcid), "ID", "CountryName");
}

QList<TLookupItem> TLookupLists::States(int lcid, int countryId) const {
  return read(m_states,
              TableFilter::And({TableFilter::Equals("LCID", lcid), TableFilter::Equals("CountryID", countryId)}),
              "ID", "StateName");
}

// An empty filter selects every currency row.
QList<TLookupItem> TLookupLists::Currencies() const { return read(m_currencies, {}, "CurrencyID", "Name"); }

bool TLookupLists::HasCountry(int lcid, int countryId) const { return contains(Countries(lcid), countryId); }

bool TLookupLists::HasState(int lcid, int countryId, int stateId) const {
  return contains(States(lcid, countryId), stateId);
}

bool TLookupLists::HasCurrency(int currencyId) const { return contains(Currencies(), currencyId); }

} // namespace kelvo::admin
