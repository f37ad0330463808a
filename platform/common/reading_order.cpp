// Lines: the controls sorted by their tops, a control in the line of the first one whose height
// takes in its middle; each line from left to right. Then each box's label is put directly before
// the box, and the order is mended wherever it would put one of two overlapping controls above
// the other against the frame's stacking.
#include "platform/common/reading_order.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace platform {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

int Middle(const Rect& r) { return r.top + r.height / 2; }

std::vector<std::size_t> InLines(const std::vector<Stacked>& stacked) {
  std::vector<std::size_t> by_top(stacked.size());
  std::iota(by_top.begin(), by_top.end(), std::size_t{0});
  std::stable_sort(by_top.begin(), by_top.end(), [&](std::size_t a, std::size_t b) {
    const Rect& x = stacked[a].place;
    const Rect& y = stacked[b].place;
    return x.top != y.top ? x.top < y.top : x.left < y.left;
  });
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < by_top.size();) {
    const Rect& first = stacked[by_top[i]].place;
    std::size_t end = i + 1;
    while (end < by_top.size()) {
      const int middle = Middle(stacked[by_top[end]].place);
      if (middle < first.top || middle >= first.bottom()) break;
      ++end;
    }
    std::vector<std::size_t> line(by_top.begin() + static_cast<std::ptrdiff_t>(i),
                                  by_top.begin() + static_cast<std::ptrdiff_t>(end));
    std::stable_sort(line.begin(), line.end(), [&](std::size_t a, std::size_t b) {
      return stacked[a].place.left < stacked[b].place.left;
    });
    order.insert(order.end(), line.begin(), line.end());
    i = end;
  }
  return order;
}

// The nearest label on one side of `box` whose height takes in the box's middle.
std::size_t NearestLabel(const std::vector<Stacked>& stacked, std::size_t box, bool on_the_left) {
  const Rect& place = stacked[box].place;
  const int middle = Middle(place);
  std::size_t nearest = stacked.size();
  for (std::size_t i = 0; i < stacked.size(); ++i) {
    const Rect& at = stacked[i].place;
    if (!stacked[i].label || middle < at.top || middle >= at.bottom()) continue;
    if (on_the_left ? at.right() > place.left : at.left < place.right()) continue;
    if (nearest == stacked.size() || (on_the_left ? at.right() > stacked[nearest].place.right()
                                                  : at.left < stacked[nearest].place.left))
      nearest = i;
  }
  return nearest;
}

}  // namespace

std::size_t LabelBeside(const std::vector<Stacked>& stacked, std::size_t box) {
  return NearestLabel(stacked, box, true);
}

std::size_t HintBeside(const std::vector<Stacked>& stacked, std::size_t box) {
  const std::size_t hint = NearestLabel(stacked, box, false);
  if (hint == stacked.size()) return hint;
  for (std::size_t other = 0; other < stacked.size(); ++other)
    if (stacked[other].edit_box && LabelBeside(stacked, other) == hint) return stacked.size();
  return hint;
}

std::vector<std::size_t> ReadingOrder(const std::vector<Stacked>& stacked) {
  std::vector<std::size_t> order = InLines(stacked);
  std::vector<bool> paired(stacked.size(), false);
  for (std::size_t box = 0; box < stacked.size(); ++box) {
    if (!stacked[box].edit_box) continue;
    const std::size_t label = LabelBeside(stacked, box);
    if (label == stacked.size() || paired[label]) continue;
    paired[label] = true;
    order.erase(std::find(order.begin(), order.end(), label));
    order.insert(std::find(order.begin(), order.end(), box), label);
  }
  // The frame's stacking where controls overlap: a control waits for the overlapping ones above
  // it; of those that wait for none, the first in reading order comes next.
  const std::size_t n = stacked.size();
  std::vector<std::size_t> rank(n);
  for (std::size_t i = 0; i < n; ++i) rank[order[i]] = i;
  std::vector<std::vector<std::size_t>> below(n);
  std::vector<std::size_t> waits(n, 0);
  for (std::size_t above = 0; above < n; ++above)
    for (std::size_t under = above + 1; under < n; ++under)
      if (Overlap(stacked[above].place, stacked[under].place)) {
        below[above].push_back(under);
        ++waits[under];
      }
  std::set<std::pair<std::size_t, std::size_t>> ready;  // (rank, index)
  for (std::size_t i = 0; i < n; ++i)
    if (waits[i] == 0) ready.emplace(rank[i], i);
  std::vector<std::size_t> result;
  result.reserve(n);
  while (!ready.empty()) {
    const std::size_t next = ready.begin()->second;
    ready.erase(ready.begin());
    result.push_back(next);
    for (std::size_t under : below[next])
      if (--waits[under] == 0) ready.emplace(rank[under], under);
  }
  return result;
}

}  // namespace platform
