#pragma once

#include <wx/gdicmn.h>
#include <wx/imaglist.h>
#include <wx/string.h>

#include <memory>
#include <unordered_map>

/**
 * Small file-type icons by file name extension, for the rows of the file
 * list. The icon of an extension is looked up once (the system's file type
 * of the extension, then the icon theme's image of that type, else the
 * generic file image) and kept in an image list, so painting a row only
 * reads a map. Extensions compare without letter case.
 */
class FileIconCache {
 public:
  explicit FileIconCache(const wxSize& size);
  ~FileIconCache();
  FileIconCache(const FileIconCache&) = delete;
  FileIconCache& operator=(const FileIconCache&) = delete;

  /** The images the indexes name; owned by the cache. */
  wxImageList* GetImageList() const { return images.get(); }
  /** The image index for an extension (without the dot, may be empty);
   *  -1 when no image at all could be made. */
  int GetIconIndex(const wxString& ext);
  /** The number of extensions looked up so far. */
  size_t GetCachedCount() const { return indexes.size(); }

 private:
  /** The image for an extension from the platform; invalid when none. */
  wxBitmap LoadIcon(const wxString& ext) const;
  int AddImage(const wxBitmap& bitmap);

  wxSize size;
  std::unique_ptr<wxImageList> images;
  std::unordered_map<wxString, int> indexes;
  // The generic file image, shared by every extension without one of its own.
  int genericIndex = -2;
};
