#pragma once

#include "frame/HostTypes.h"
#include "platform/NSURL.h"

// The file URL of a folder item, with one reference for the caller. The item need not exist as long
// as its folder does. Null, and no host exception, if `item` is null or has no URL.
NSURL* CreateCFURLfromFolderItem(REALfolderItemStruct* item);
