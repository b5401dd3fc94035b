/*
 * Slices the timeline at each cut and stores each distinct slice once, adding its index to the
 * order.
 */
#include "tools/music/timeline.h"

void CutIntoPatterns(const Timeline& timeline, const std::vector<int>& cuts, XmModule& module) {
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const int end = i + 1 < cuts.size() ? cuts[i + 1] : timeline.rows();
    Pattern pattern;
    pattern.rows = end - cuts[i];
    for (int row = cuts[i]; row < end; ++row) {
      pattern.cells.insert(pattern.cells.end(), timeline.Row(row).begin(), timeline.Row(row).end());
    }
    auto same = std::find(module.patterns.begin(), module.patterns.end(), pattern);
    // A new slice takes index patterns.size(), the slot filled below; equal second and third
    // slices give order {0,1,1}.
    module.order.push_back(static_cast<uint8_t>(same - module.patterns.begin()));
    if (same == module.patterns.end()) module.patterns.push_back(std::move(pattern));
  }
}
