#pragma once

#include <wx/string.h>

#include "checksum/ChecksumInfo.h"
#include "filelist/OpenData.h"

/**
 * The question asked when a file matches a registered name of the type
 * "(Confirm)". The main window implements it with its confirmation dialog.
 */
class ChecksumConfirm {
 public:
  virtual ~ChecksumConfirm() = default;
  /** How to add the file `path`, which matched the registered record
   *  `matched` (an element of the list searched, so the answer can be saved
   *  into it through FindChecksumInfo): a real hash type to read it as a
   *  checksum file, -2 to add it as an ordinary file, -1 when the question
   *  was cancelled. */
  virtual int Confirm(const wxString& path, const ChecksumInfo& matched) = 0;
};

/**
 * Whether a file handed to the window is a checksum file to read rather
 * than a file to add: by the registered checksum file names, the history of
 * opened checksum files and, for "(Confirm)" names, a question.
 */
namespace ChecksumRecognizer {

/** The settings a judgement follows, taken from the application settings
 *  by whoever asks (MainConfig::GetRecognitionRules). The lists are
 *  referred to: the confirmation may save an answer into the registered
 *  names. */
struct Rules {
  /** "EnableDropChecksum": registered names are read as checksum files. */
  bool enableDropChecksum = true;
  /** "JudgeChecksumFromHistory": a file opened before keeps its type. */
  bool judgeFromHistory = true;
  /** "ShowChecksumConfirmDialog": a "(Confirm)" name asks. */
  bool showConfirmDialog = true;
  const ChecksumInfoList* checksumInfos = nullptr;
  const OpenDataList* history = nullptr;
  /** "DropCharCode" and "DropLfCode": how a dropped file is read. */
  wxString dropCharCode;
  int dropLfCode = 0;
};

/** The first record of `infos` whose pattern matches the file name part of
 *  `path` (letter case aside; a name beginning with "." matches nothing, an
 *  empty name only an empty pattern); null when none. */
const ChecksumInfo* FindChecksumInfo(const wxString& path, const ChecksumInfoList& infos);
ChecksumInfo* FindChecksumInfo(const wxString& path, ChecksumInfoList& infos);

/** The type of a checksum file by the names other tools publish, which the
 *  registered names don't cover: "NSUMS" for a short name N of the type
 *  (MD5SUMS, SHA1SUMS, SHA256SUMS, SHA512SUMS) and "*.sfv" for CRC32, in
 *  any letter case; -1 for other names. */
int FindPublishedType(const wxString& path);

/** Whether the name has the form of a published list: "*SUMS" (whatever
 *  comes before, CHECKSUMS included) or "*.sfv", in any letter case. */
bool IsPublishedName(const wxString& path);

/** The type a checksum file's name tells: the first matching registered
 *  record of a real type, or the proposed type of a "(Confirm)" record,
 *  else the published names; -1 when the name tells none. The command
 *  line's verifier asks this, and takes the first tag line after it. */
int TypeFromName(const wxString& path, const ChecksumInfoList& infos);

/** The type the first tag line (`SHA256 (name) = ...`) among the first
 *  lines of the regular file `path` names; -1 when none does or the file
 *  can't be read. Reads at most the first 64 KiB. */
int FindFirstTagType(const wxString& path);

/** How the first lines of a checksum file fit a hash type. */
enum class LinesFit {
  /** The file can't be read, or holds no line but blanks and comments. */
  Unknown,
  /** A line reads as a checksum line of the type. */
  Fit,
  /** Lines are there, and none reads as one of the type (64 hex digits
   *  are no MD5 value). */
  Contradict,
};

/** Whether the lines at the head of the regular file `path` (at most the
 *  first 64 KiB, decoded by their byte order mark when they have one) read
 *  as checksum lines of `hashType`; `cksumConformPosix` chooses the form of
 *  type 1 ("CksumConformPosix"). */
LinesFit CheckLinesFit(const wxString& path, int hashType, bool cksumConformPosix);

/** The type a checksum file chosen to be read tells: the type of its first
 *  tag line, else the type its name tells (TypeFromName) unless its lines
 *  contradict it; -1 when neither tells one. */
int TypeOfList(const wxString& path, const ChecksumInfoList& infos, bool cksumConformPosix);

/**
 * The real hash type with which `path` is to be read as a checksum file, or
 * -1 when it is to be added as an ordinary file. Off when
 * "EnableDropChecksum" is off; a history record of a real type wins while
 * "JudgeChecksumFromHistory" is on; else the first matching registered
 * record decides, a "(Confirm)" record through `confirm` while
 * "ShowChecksumConfirmDialog" is on (without `confirm`, the record's default
 * hash type is the answer). "(General)" and a question switched off give
 * -1; a cancelled question gives kJudgeCancelled. A name no record matches is read when it is
 * a published list's (FindPublishedType; for a "*SUMS" name of no known
 * type, the type of its first tag line), so the window reads what the
 * command line's verifier reads.
 */
int JudgeChecksumFile(const wxString& path, ChecksumConfirm* confirm, const Rules& rules);
/** What JudgeChecksumFile gives when the user cancelled the question: the
 *  file is neither read nor added. */
constexpr int kJudgeCancelled = -4;

/** The record with which a recognised file is read: its history record when
 *  there is one (with its own hash type), else the defaults with `hashType`,
 *  `path`, "DropCharCode", no byte order mark and "DropLfCode". */
OpenData MakeDropOpenData(const wxString& path, int hashType, const Rules& rules);

}  // namespace ChecksumRecognizer
