#pragma once

/** The column ids of the file list; each has a header text and an entry
 *  text (FileEntry::GetColumnName, FileEntry::GetColumnText). */
enum FileColumn {
  ColumnFullFileName = 0,
  ColumnPath = 1,
  ColumnBaseFileName = 2,
  ColumnFileName = 3,
  ColumnExt = 4,
  ColumnModifiedTime = 5,
  ColumnSize = 6,
  ColumnSizeKb = 7,
  ColumnHashValue = 8,
  ColumnNewHashValue = 9,
  ColumnPreHashValue = 10,
  ColumnStatus = 11,
  ColumnMode = 12,
  ColumnModeName = 13,
  ColumnSpace = 14,
  ColumnCount = 15,
};

/** The state of an entry for one hash type, for colours and counts. */
enum class EntryState { Normal = 0, Error = 1, HashError = 2 };

/** The error of an entry, shown in the Status column as its text
 *  (FileEntry::GetErrorText): the file status could not be read, the file
 *  could not be opened, reading it failed, or the name read from a list
 *  names two files. */
enum class EntryError : unsigned char {
  None = 0,
  CantGetStatus = 1,
  CantOpen = 2,
  ReadError = 3,
  AmbiguousName = 4
};
