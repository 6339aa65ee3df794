#include "frame/FolderItemURL.h"

#include <iterator>

#include "frame/HostServices.h"
#include "platform/CFString.h"
#include "platform/CFURL.h"

namespace {

// That of the item itself or, when asked for its name too, that of its folder.
Ref<NSURL> askHostForURL(REALfolderItemStruct* item, HFSUniStr255* name) {
  FSRef ref{};
  if (!services::fsRefFromFolderItem(item, &ref, name)) return {};
  return Ref<NSURL>(CFURLCreateFromFSRef(&ref));
}

// Decomposed, as the Mac's file systems store names.
Ref<NSString> pathComponent(const HFSUniStr255& name) {
  if (name.length == 0 || name.length > std::size(name.unicode)) return {};
  Ref<NSString> component(CFStringCreateWithCharacters(name.unicode, name.length));
  if (!component) return {};
  Ref<NSMutableString> copy(CFStringCreateMutableCopy(component.get()));
  if (!copy) return component;
  CFStringNormalize(copy.get(), kCFStringNormalizationFormD);
  return copy;
}

}  // namespace

NSURL* CreateCFURLfromFolderItem(REALfolderItemStruct* item) {
  if (!item) return nullptr;
  if (Ref<NSURL> own = askHostForURL(item, nullptr)) return own.detach();

  HFSUniStr255 name{};
  const Ref<NSURL> folder = askHostForURL(item, &name);
  if (!folder) return nullptr;
  const Ref<NSString> leaf = pathComponent(name);
  if (!leaf) return nullptr;
  return CFURLCreateCopyAppendingPathComponent(folder.get(), leaf.get());
}
