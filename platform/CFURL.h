#pragma once

#include "platform/FSRef.h"
#include "platform/NSURL.h"

// CoreFoundation's view of file URLs: the same objects. No argument may be null. A function that
// creates a URL answers null when memory runs out.

enum CFURLPathStyle { kCFURLPOSIXPathStyle = 0 };

// Null too if FSRefFromPath did not fill `ref`.
NSURL* CFURLCreateFromFSRef(const FSRef* ref);

// `component` names a file, not a folder: no separator follows it.
NSURL* CFURLCreateCopyAppendingPathComponent(const NSURL* url, const NSString* component);

// Null if the file system could have no such path.
NSString* CFURLCopyFileSystemPath(const NSURL* url, CFURLPathStyle);
