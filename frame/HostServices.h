#pragma once

#include <cstdint>

#include "frame/HostRecords.h"
#include "frame/HostTypes.h"
#include "frame/Service.h"
#include "platform/FSRef.h"

// Everything that the plug-in asks of the host. A handle that a service returns has one reference
// for the caller, or is null; a handle that is passed in keeps the caller's reference. Call them on
// the thread from which the host called.
namespace services {

// Start-up.
inline UncachedService<double()> getRBVersion{"REALGetRBVersion"};
inline UncachedService<void(std::int32_t)> registerPluginVersion{"RegisterPluginVersion"};
// True in a built application, false in the development environment.
inline CachedService<bool()> inRuntime{"REALinRuntime"};
inline CachedService<void(HostClassRecord*)> registerClass{"PluginRegisterClass"};

// Objects.
inline CachedService<REALobjectStruct*(const char* className)> newInstance{"PluginNewInstance"};
inline CachedService<void(REALobjectStruct*)> lockObject{"REALLockObject"};
inline CachedService<void(REALobjectStruct*)> unlockObject{"REALUnlockObject"};
inline RetriedService<void(REALobjectStruct*, const char* name, REALstringStruct*)>
    setPropValueString{"REALSetPropValueString"};
inline RetriedService<void(REALobjectStruct*, const char* name, std::int64_t)> setPropValueInteger{
    "REALSetPropValueInteger"};
// Gives a function of the object and each declared Integer as an int64, or null.
inline CachedService<void*(REALobjectStruct*, const char* declaration)> loadObjectMethod{
    "REALLoadObjectMethod"};

// Exceptions. Raising returns normally: the host's program meets the exception after our call ends.
inline CachedService<void(REALobjectStruct*)> raiseException{"RuntimeRaiseException"};
// Runs function(argument), and gives the exception that was raised meanwhile.
inline CachedService<REALobjectStruct*(void (*function)(void*), void* argument)>
    callFunctionWithExceptionHandler{"PluginCallFunctionWithExceptionHandler"};

// Strings.
inline CachedService<REALstringStruct*(const void*, std::int32_t length)> buildString{
    "REALBuildString"};
inline CachedService<REALstringStruct*(const void*, std::int32_t length, std::uint32_t encoding)>
    buildStringWithEncoding{"REALBuildStringWithEncoding"};
inline CachedService<REALstringStruct*(REALstringStruct*, std::uint32_t encoding)> convertString{
    "REALConvertString"};
inline CachedService<void(REALstringStruct*, std::uint32_t encoding)> setStringEncoding{
    "REALSetStringEncoding"};
inline CachedService<void(REALstringStruct*)> unlockString{"REALUnlockString"};

// Memory blocks.
inline RetriedService<REALmemoryBlockStruct*(std::int32_t size)> newMemoryBlock{"newMemoryBlock"};
inline CachedService<void*(REALmemoryBlockStruct*)> memoryBlockGetPtr{"memoryBlockGetPtr"};
inline CachedService<std::int64_t(REALmemoryBlockStruct*)> memoryBlockGetSize{"memoryBlockGetSize"};

// Folder items. Fills the item's own FSRef or, when given a name record, its parent's and its name.
inline CachedService<bool(REALfolderItemStruct*, FSRef*, HFSUniStr255* name)> fsRefFromFolderItem{
    "REALFSRefFromFolderItem"};

// Arrays. The array takes a reference of its own to what is inserted.
using ArrayInsert = void (*)(REALarrayStruct*, std::int64_t index, REALobjectStruct*);
inline CachedService<REALarrayStruct*(std::int32_t elementKind, std::int64_t upperBound)>
    createArray{"RuntimeArrayCreateSingleDimBoundedArray"};
inline RetriedService<ArrayInsert(REALarrayStruct*)> objectArrayInsertProc{
    "PluginObjectArrayInsertProc"};

}  // namespace services
