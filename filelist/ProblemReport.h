#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "filelist/NameProblem.h"

/**
 * The names one chain of work could not take (a missing name, a FIFO, a
 * checksum file that can't be read, a folder that can't be listed), kept
 * until the chain ends so that the user hears of them in one message
 * instead of seeing them vanish.
 */
class ProblemReport {
 public:
  void Add(const wxString& name, const wxString& reason) { problems.push_back({name, reason}); }
  void Add(const std::vector<NameProblem>& more) {
    problems.insert(problems.end(), more.begin(), more.end());
  }
  bool IsEmpty() const { return problems.empty(); }
  size_t GetCount() const { return problems.size(); }
  void Clear() { problems.clear(); }

  /** One line "NAME: REASON" per problem in the order met, the first
   *  `shown` of them, then "... and N more" for the rest. */
  wxString Format(size_t shown) const;

 private:
  std::vector<NameProblem> problems;
};
