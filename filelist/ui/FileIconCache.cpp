/*
 * Maps file name extensions to indexes in an image list, working each one out only once.
 * GetIconIndex lowercases the extension and returns the cached index when there is one. Otherwise
 * it asks LoadIcon for the platform's image and adds it with AddImage, which scales it to the
 * cache's size. When that fails it falls back to one generic image, which is made the first time
 * any extension needs it.
 */
#include "filelist/ui/FileIconCache.h"

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/mimetype.h>

FileIconCache::FileIconCache(const wxSize& size)
    : size(size), images(new wxImageList(size.x, size.y, true)) {}

FileIconCache::~FileIconCache() = default;

int FileIconCache::GetIconIndex(const wxString& ext) {
  const wxString key = ext.Lower();
  const auto found = indexes.find(key);
  if (found != indexes.end()) return found->second;
  int index = -1;
  const wxBitmap bitmap = key.empty() ? wxBitmap() : LoadIcon(key);
  if (bitmap.IsOk()) index = AddImage(bitmap);
  // A genericIndex of -2 means the generic image has not been tried yet. After the first try its
  // index, or -1 if even that image failed, is reused and never tried again.
  if (index < 0) {
    if (genericIndex == -2)
      genericIndex = AddImage(wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_LIST, size));
    index = genericIndex;
  }
  // Misses are stored as well, so an extension with no image costs the platform lookup only once.
  indexes.emplace(key, index);
  return index;
}

wxBitmap FileIconCache::LoadIcon(const wxString& ext) const {
  if (!wxTheMimeTypesManager) return wxBitmap();
  std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(ext));
  if (!type) return wxBitmap();
  wxString mime;
  if (!type->GetMimeType(&mime) || mime.empty()) return wxBitmap();
  // Icon themes name a type's image after the type with "-" for "/"
  // ("text-x-csrc"), and its family's generic image "<family>-x-generic".
  wxString name = mime;
  name.Replace("/", "-");
  wxBitmap bitmap = wxArtProvider::GetBitmap(wxArtID(name), wxART_LIST, size);
  if (!bitmap.IsOk())
    bitmap = wxArtProvider::GetBitmap(wxArtID(mime.BeforeFirst('/') + "-x-generic"), wxART_LIST, size);
  return bitmap;
}

int FileIconCache::AddImage(const wxBitmap& bitmap) {
  if (!bitmap.IsOk()) return -1;
  // An image list holds images of one size, so any other size is rescaled with high quality first.
  if (bitmap.GetSize() == size) return images->Add(bitmap);
  wxImage image = bitmap.ConvertToImage();
  image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
  return images->Add(wxBitmap(image));
}
