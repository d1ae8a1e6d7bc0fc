#include "checksum/ListSession.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include "filelist/EntryList.h"
#include "hash/HashMgr.h"
#include "qol/qolSameFileName.h"

namespace {
bool IsFile(const wxString& name) {
  return wxFileName::FileExists(name);
}
}  // namespace

void ListSession::Accept(const std::vector<wxString>& names, ChecksumConfirm* confirm,
                         const ChecksumRecognizer::Rules& rules) {
  // Whatever is not a checksum file goes to the add, which tells the names
  // it can't take (missing, a FIFO, a device) instead of letting them
  // vanish.
  for (const wxString& name : names) {
    if (!IsFile(name) || !QueueChecksumFile(name, confirm, rules)) addQueue.push_back(name);
  }
}

bool ListSession::QueueChecksumFile(const wxString& name, ChecksumConfirm* confirm,
                                    const ChecksumRecognizer::Rules& rules) {
  const int t = ChecksumRecognizer::JudgeChecksumFile(name, confirm, rules);
  if (!HashMgr::IsValid(t, true)) return false;
  checksumQueues[static_cast<size_t>(t)].push_back(name);
  return true;
}

ListSession::Step ListSession::Next(bool autoStartCompute) {
  Step step;
  if (!addQueue.empty()) {
    step.kind = Step::Add;
    step.names.swap(addQueue);
    return step;
  }
  for (size_t t = 0; t < checksumQueues.size(); ++t) {
    std::vector<wxString>& queue = checksumQueues[t];
    if (queue.empty()) continue;
    step.kind = Step::Read;
    step.hashType = static_cast<int>(t);
    step.checksumFile = queue.front();
    queue.erase(queue.begin());
    return step;
  }
  if (autoStartCompute && entries.Lock().HasPending()) step.kind = Step::Compute;
  return step;
}

bool ListSession::IsQueueEmpty() const {
  if (!addQueue.empty()) return false;
  for (const std::vector<wxString>& queue : checksumQueues) {
    if (!queue.empty()) return false;
  }
  return true;
}

void ListSession::SetListBase(const std::vector<wxString>& names) {
  if (!listBaseDir.empty() || !openData.fileName.empty() || names.empty()) return;
  const wxFileName first(names.front());
  if (IsFile(names.front())) {
    listBaseDir = wxFileName(first.GetFullPath()).GetPath();
    if (listBaseDir.empty()) listBaseDir = wxGetCwd();
  } else if (wxFileName::DirExists(names.front())) {
    wxFileName dir = wxFileName::DirName(names.front());
    dir.MakeAbsolute();
    listBaseDir = dir.GetPath();
  }
}

void ListSession::RememberOpenData(const OpenData& data, bool saving) {
  if (saving) {
    openData = data;
    listBaseDir.clear();
    return;
  }
  if (data.fileName.empty() || !listBaseDir.empty()) return;
  if (!openData.fileName.empty() && !qolIsSameFileName(openData.fileName, data.fileName)) return;
  openData = data;
}

void ListSession::ResetListRecord() {
  openData.Reset();
  listBaseDir.clear();
  summary.Clear();
}
