/*
 * Loads tool and program images. Get tries each replacement file the resolver offers, in order,
 * through LoadFile, and falls back to the built-in SVG that Builtin looks up by name.
 */
#include "qoaui/ui/qoAuiToolImages.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include "qoaui/qoAuiImageData.h"

wxBitmapBundle qoAuiToolImages::Builtin(const wxString& fileName, const wxSize& size) {
  const qoAuiImageData::Entry* entry = qoAuiImageData::Find(fileName.utf8_str());
  if (entry == nullptr) return wxBitmapBundle();
  return wxBitmapBundle::FromSVG(entry->svg, entry->size, size);
}

wxBitmapBundle qoAuiToolImages::LoadFile(const wxString& path, const wxSize& size) {
  // The extension decides the format in any letter case; an SVG file keeps its vector form.
  if (wxFileName(path).GetExt().Lower() == "svg") return wxBitmapBundle::FromSVGFile(path, size);
  // The PNG handler is added only when none is registered yet.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  // A file that doesn't load is passed over quietly: the next one or the
  // built-in image takes its place.
  wxLogNull quiet;
  wxImage image;
  if (!image.LoadFile(path) || !image.IsOk()) return wxBitmapBundle();
  // A raster file gives a bundle of its single bitmap; size is not applied to it.
  return wxBitmapBundle::FromBitmap(wxBitmap(image));
}

wxBitmapBundle qoAuiToolImages::Get(const wxString& fileName, const qoAuiImageResolver& resolver,
                                    const wxSize& size) {
  for (const wxString& path : resolver.Candidates(fileName)) {
    const wxBitmapBundle loaded = LoadFile(path, size);
    if (loaded.IsOk()) return loaded;
  }
  return Builtin(fileName, size);
}

wxBitmapBundle qoAuiToolImages::Get(const wxString& fileName, const wxSize& size) {
  return Get(fileName, qoAuiImageResolver::ForProgram(), size);
}
