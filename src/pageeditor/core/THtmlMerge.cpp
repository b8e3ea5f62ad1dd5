#include "THtmlMerge.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <dtl/dtl.hpp>
#include <vector>

namespace kelvo::pageeditor {
namespace {

struct TToken {
  qsizetype start;
  qsizetype length;
};

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Words, runs of blanks, and single other characters.
QList<TToken> Tokenize(const QString &s) {
  QList<TToken> tokens;
  qsizetype i = 0;
  while (i < s.size()) {
    const qsizetype start = i;
    const QChar c = s.at(i);
    if (c == u'<' && i + 1 < s.size() &&
        (IsWordChar(s.at(i + 1)) || s.at(i + 1) == u'!' || (s.at(i + 1) == u'/' && i + 2 < s.size() && IsWordChar(s.at(i + 2))))) {
      // "<name", "</name" and "<!" are one token, so tags of different names are never aligned by their brackets.
      i += s.at(i + 1) == u'/' ? 2 : 1;
      while (i < s.size() && IsWordChar(s.at(i))) ++i;
      if (i < s.size() && s.at(i) == u'!') ++i;
    } else if (IsWordChar(c)) {
      while (i < s.size() && IsWordChar(s.at(i))) ++i;
    } else if (c.isSpace()) {
      while (i < s.size() && s.at(i).isSpace()) ++i;
    } else {
      ++i;
    }
    tokens.append({start, i - start});
  }
  return tokens;
}

// Token texts as numbers.
class TTokenIds {
public:
  // `looseBlanks`: every run of blanks is the same token (for aligning the engine's text with the page's,
  // where the engine moves and merges blanks around the tags it implies); otherwise blanks compare by
  // their text without carriage returns (for finding what the user changed).
  explicit TTokenIds(bool looseBlanks) : loose_(looseBlanks) {}
  std::vector<int> Ids(const QString &s, const QList<TToken> &tokens) {
    std::vector<int> ids;
    ids.reserve(static_cast<size_t>(tokens.size()));
    for (const TToken &t : tokens) {
      QString key = s.mid(t.start, t.length);
      if (key.at(0).isSpace()) {
        if (loose_) key = QStringLiteral(" ");
        else key.remove(u'\r');
      }
      else if (key.at(0) == u'<') key = key.toLower(); // the engine writes tag names in lower case
      auto it = ids_.constFind(key);
      if (it == ids_.constEnd()) it = ids_.insert(key, static_cast<int>(ids_.size()));
      ids.push_back(*it);
    }
    return ids;
  }

private:
  bool loose_;
  QHash<QString, int> ids_;
};

// The exact diff of two slices (the Diff Template Library, O(NP)). It is exact only while its path stays
// small, so it is used on slices that anchors have made short.
void DiffSlice(const std::vector<int> &a, const std::vector<int> &b, size_t a0, size_t a1, size_t b0, size_t b1,
               std::vector<qsizetype> &match) {
  const std::vector<int> ma(a.begin() + static_cast<long>(a0), a.begin() + static_cast<long>(a1));
  const std::vector<int> mb(b.begin() + static_cast<long>(b0), b.begin() + static_cast<long>(b1));
  dtl::Diff<int> diff(ma, mb);
  diff.onHuge();
  diff.compose();
  for (const auto &e : diff.getSes().getSequence()) {
    if (e.second.type == dtl::SES_COMMON)
      match[a0 + static_cast<size_t>(e.second.beforeIdx - 1)] = static_cast<qsizetype>(b0) + static_cast<qsizetype>(e.second.afterIdx - 1);
  }
}

// Matches a[a0, a1) with b[b0, b1): common head and tail first; then tokens that occur exactly once on each
// side, in the longest run that keeps their order, serve as anchors (as in patience diff) and the slices
// between them are matched the same way; short slices go to the exact diff.
void MatchSlice(const std::vector<int> &a, const std::vector<int> &b, size_t a0, size_t a1, size_t b0, size_t b1,
                std::vector<qsizetype> &match) {
  while (a0 < a1 && b0 < b1 && a[a0] == b[b0]) match[a0++] = static_cast<qsizetype>(b0++);
  while (a0 < a1 && b0 < b1 && a[a1 - 1] == b[b1 - 1]) match[--a1] = static_cast<qsizetype>(--b1);
  if (a0 == a1 || b0 == b1) return;
  if ((a1 - a0) + (b1 - b0) <= 3000) {
    DiffSlice(a, b, a0, a1, b0, b1, match);
    return;
  }
  QHash<int, std::pair<int, size_t>> inA, inB; // token -> (count, position)
  for (size_t i = a0; i < a1; ++i) {
    auto &e = inA[a[i]];
    ++e.first;
    e.second = i;
  }
  for (size_t j = b0; j < b1; ++j) {
    auto &e = inB[b[j]];
    ++e.first;
    e.second = j;
  }
  std::vector<std::pair<size_t, size_t>> pairs; // (position in a, position in b), in the order of a
  for (size_t i = a0; i < a1; ++i) {
    const auto ea = inA.value(a[i]);
    if (ea.first != 1) continue;
    const auto it = inB.constFind(a[i]);
    if (it != inB.constEnd() && it->first == 1) pairs.push_back({i, it->second});
  }
  if (pairs.empty()) {
    DiffSlice(a, b, a0, a1, b0, b1, match);
    return;
  }
  // The longest run of pairs whose positions in b increase (patience sorting).
  std::vector<size_t> tails, prev(pairs.size(), SIZE_MAX);
  for (size_t k = 0; k < pairs.size(); ++k) {
    const auto pos = std::lower_bound(tails.begin(), tails.end(), k,
                                      [&](size_t t, size_t key) { return pairs[t].second < pairs[key].second; });
    if (pos != tails.begin()) prev[k] = *(pos - 1);
    if (pos == tails.end()) tails.push_back(k);
    else *pos = k;
  }
  std::vector<std::pair<size_t, size_t>> anchors;
  for (size_t k = tails.back(); k != SIZE_MAX; k = prev[k]) anchors.push_back(pairs[k]);
  std::reverse(anchors.begin(), anchors.end());
  size_t pa = a0, pb = b0;
  for (const auto &[i, j] : anchors) {
    MatchSlice(a, b, pa, i, pb, j, match);
    match[i] = static_cast<qsizetype>(j);
    pa = i + 1;
    pb = j + 1;
  }
  MatchSlice(a, b, pa, a1, pb, b1, match);
}

// For each element of `a`, the index of the element of `b` it is matched with, or -1.
std::vector<qsizetype> Match(const std::vector<int> &a, const std::vector<int> &b) {
  std::vector<qsizetype> match(a.size(), -1);
  MatchSlice(a, b, 0, a.size(), 0, b.size(), match);
  return match;
}

struct TInterval {
  qsizetype a0, a1; // tokens of `before`
};

} // namespace

QString THtmlMerge::Merge(const QString &source, const QString &before, const QString &after,
                          const TFragmentFilter &filter) {
  if (before == after) return source;
  const QList<TToken> srcTok = Tokenize(source), befTok = Tokenize(before), aftTok = Tokenize(after);
  TTokenIds strict(false), loose(true);
  const std::vector<qsizetype> edit = Match(strict.Ids(before, befTok), strict.Ids(after, aftTok)); // before -> after
  const std::vector<qsizetype> align = Match(loose.Ids(before, befTok), loose.Ids(source, srcTok)); // before -> source
  const qsizetype nb = befTok.size();

  // Runs of `before` tokens that the engine wrote differently from the source (gaps of the alignment).
  std::vector<qsizetype> gapStart(static_cast<size_t>(nb), -1), gapEnd(static_cast<size_t>(nb), -1);
  for (qsizetype i = 0; i < nb;) {
    if (align[static_cast<size_t>(i)] >= 0) {
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < nb && align[static_cast<size_t>(j)] < 0) ++j;
    // Only a gap that stands for text of the source (the engine rewrote it) is replaced whole; a gap of the
    // engine's own making (implied tags) has no text in the source and is never copied into it.
    const qsizetype prevS = i > 0 ? align[static_cast<size_t>(i - 1)] : -1;
    const qsizetype nextS = j < nb ? align[static_cast<size_t>(j)] : srcTok.size();
    if (nextS - prevS > 1) {
      for (qsizetype k = i; k < j; ++k) {
        gapStart[static_cast<size_t>(k)] = i;
        gapEnd[static_cast<size_t>(k)] = j;
      }
    }
    i = j;
  }

  // The edited regions of `before`, widened so that none ends inside a gap: such a region is replaced
  // whole, since its parts cannot be placed in the source one by one.
  QList<TInterval> regions;
  {
    qsizetype i = 0;
    qsizetype j = 0; // position in `after`
    const qsizetype na = aftTok.size();
    while (i < nb || j < na) {
      if (i < nb && edit[static_cast<size_t>(i)] == j) {
        ++i;
        ++j;
        continue;
      }
      // A change starts at before-token i / after-token j; find where matching resumes.
      qsizetype i2 = i;
      while (i2 < nb && edit[static_cast<size_t>(i2)] < 0) ++i2;
      const qsizetype j2 = i2 < nb ? edit[static_cast<size_t>(i2)] : na;
      regions.append({i, i2});
      i = i2;
      j = j2;
    }
  }
  for (TInterval &r : regions) {
    if (r.a0 < nb && gapStart[static_cast<size_t>(r.a0)] >= 0 && gapStart[static_cast<size_t>(r.a0)] < r.a0)
      r.a0 = gapStart[static_cast<size_t>(r.a0)];
    if (r.a1 > 0 && r.a1 < nb && gapEnd[static_cast<size_t>(r.a1 - 1)] > r.a1) r.a1 = gapEnd[static_cast<size_t>(r.a1 - 1)];
    if (r.a0 == r.a1 && r.a0 < nb && gapStart[static_cast<size_t>(r.a0)] >= 0 && gapStart[static_cast<size_t>(r.a0)] < r.a0) {
      r.a0 = gapStart[static_cast<size_t>(r.a0)];
      r.a1 = gapEnd[static_cast<size_t>(r.a0)];
    }
  }
  // Merge regions that touch or overlap (a region is always followed by at least one unchanged token).
  QList<TInterval> merged;
  for (const TInterval &r : regions) {
    if (!merged.isEmpty() && r.a0 <= merged.last().a1) merged.last().a1 = std::max(merged.last().a1, r.a1);
    else merged.append(r);
  }

  auto srcEnd = [&](qsizetype t) { return srcTok[t].start + srcTok[t].length; };
  auto aftStart = [&](qsizetype t) { return t < aftTok.size() ? aftTok[t].start : after.size(); };

  QString result = source;
  for (qsizetype k = merged.size() - 1; k >= 0; --k) {
    const TInterval r = merged.at(k);
    // The replacement: `after` between the unchanged neighbours of the region.
    const qsizetype b0 = r.a0 == 0 ? 0 : edit[static_cast<size_t>(r.a0 - 1)] + 1;
    const qsizetype b1 = r.a1 >= nb ? aftTok.size() : edit[static_cast<size_t>(r.a1)];
    const QString replacement = after.mid(aftStart(b0), aftStart(b1) - aftStart(b0));
    // Where the region lies in the source.
    qsizetype s0 = 0;
    if (r.a0 < nb && align[static_cast<size_t>(r.a0)] >= 0) {
      s0 = srcTok[align[static_cast<size_t>(r.a0)]].start;
    } else {
      for (qsizetype t = r.a0 - 1; t >= 0; --t)
        if (align[static_cast<size_t>(t)] >= 0) {
          s0 = srcEnd(align[static_cast<size_t>(t)]);
          break;
        }
    }
    qsizetype s1 = s0;
    if (r.a1 > r.a0) {
      if (align[static_cast<size_t>(r.a1 - 1)] >= 0) {
        s1 = srcEnd(align[static_cast<size_t>(r.a1 - 1)]);
      } else {
        s1 = source.size();
        for (qsizetype t = r.a1; t < nb; ++t)
          if (align[static_cast<size_t>(t)] >= 0) {
            s1 = srcTok[align[static_cast<size_t>(t)]].start;
            break;
          }
      }
    }
    s1 = std::max(s0, s1);
    result.replace(s0, s1 - s0, filter ? filter(replacement) : replacement);
  }
  return result;
}

} // namespace kelvo::pageeditor
