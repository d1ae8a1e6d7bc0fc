#pragma once

#include <wx/string.h>

#include <memory>
#include <mutex>
#include <vector>

#include "filelist/FileCollector.h"
#include "filelist/ThreadBase.h"

class EntryList;

/**
 * The file adding worker: walks the given files and directories by the
 * collection settings (FileCollector), drops the names the list already
 * holds, reads each new file's status and appends the new entries to the
 * entry list in the order of their names; the window shows the new rows in
 * batches. Ends with the finish event 3853, or 3854 when stopped (the
 * entries added until then stay; with "AutoStartCompute" on their pending
 * marks are cleared, so no computation follows). Its current name
 * (GetCurrentName) is the first of the names it was given.
 */
class FileThread : public ThreadBase {
 public:
  FileThread(std::shared_ptr<WorkerPort> port, WorkerRegistry& registry, std::shared_ptr<EntryList> entries,
             std::vector<wxString> names, const FileCollector::Settings& settings);

  void RequestStop() override;

 protected:
  ExitCode Entry() override;

 private:
  class Reporter;

  /** Shared, so that an abandoned add never touches a freed list. */
  const std::shared_ptr<EntryList> entries;
  const std::vector<wxString> names;
  const FileCollector::Settings settings;
  std::mutex stopMutex;
  FileCollector* collector = nullptr;  // while Entry runs; guarded by stopMutex
};
