#include "host/Services.h"

#include <cstring>
#include <string_view>

#include "host/Host.h"
#include "host/Program.h"
#include "host/Transcode.h"
#include "platform/FSRef.h"

namespace standin {
namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;

Host& host() { return Host::current(); }
Heap& heap() { return host().heap(); }

void require(bool condition, const char* rule) {
  if (!condition) throw std::logic_error(rule);
}

// Start-up.

double getVersion() { return host().settings().version; }
bool inRuntime() { return host().settings().isBuiltApplication; }
void registerPluginVersion(int32_t version) { host().setPluginVersion(version); }
void registerClass(HostClassRecord* record) { host().registerClass(*record); }

// Objects.

REALobjectStruct* newInstance(const char* className) {
  Reference object = host().newInstance(className);
  if (host().settings().runsConstructorMethodItself && object &&
      dynamic_cast<Instance*>(&object.as<Object>())) {
    runConstructorMethod(object);
  }
  return object.detach();
}

void lockObject(REALobjectStruct* object) { heap().lock(object); }
void unlockObject(REALobjectStruct* object) { heap().unlock(object); }

void setPropValueString(REALobjectStruct* object, const char* name, REALstringStruct* value) {
  require(std::string_view(name) == "Message", "no such string property");
  heap().get<Exception>(object).message = value ? heap().get<String>(value).bytes : "";
}

void setPropValueInteger(REALobjectStruct* object, const char* name, int64_t value) {
  if (std::string_view(name) == "ErrorNumber") {
    heap().get<Exception>(object).errorNumber = value;
  } else {
    heap().get<Date>(object).set(name, value);
  }
}

void constructDate(_REALdate* handle, int64_t year, int64_t month, int64_t day, int64_t hour,
                   int64_t minute, int64_t second) {
  Date& date = heap().get<Date>(handle);
  date.set("Day", 1);
  date.set("Year", year);
  date.set("Month", month);
  date.set("Day", day);
  date.set("Hour", hour);
  date.set("Minute", minute);
  date.set("Second", second);
}

void constructMemoryBlock(REALmemoryBlockStruct* block, int64_t size) {
  const Turn turn(Turn::host);
  if (!heap().get<MemoryBlock>(block).allocate(size)) {
    host().raise(host().newInstance("OutOfMemoryException"));
  }
}

void* loadObjectMethod(REALobjectStruct* object, const char* declaration) {
  const std::string method = heap().get<Object>(object).className() + '.' + declaration;
  if (method ==
      "Date.Constructor(Year as Integer, Month as Integer = 1, Day as Integer = 1, "
      "hour as Integer = 0, minute as Integer = 0, second as Integer = 0)") {
    return reinterpret_cast<void*>(constructDate);
  }
  if (method == "MemoryBlock.Constructor(bytes as Integer)") {
    return reinterpret_cast<void*>(constructMemoryBlock);
  }
  return nullptr;
}

// Exceptions.

void raiseException(REALobjectStruct* exception) { host().raise(heap().share(exception)); }

REALobjectStruct* callFunctionWithExceptionHandler(void (*function)(void*), void* argument) {
  Reference earlier = host().takePendingException();
  runPlugin([=] { function(argument); });
  Reference caught = host().takePendingException();
  host().raise(std::move(earlier));
  return caught.detach();
}

// Strings.

REALstringStruct* newString(std::string bytes, uint32_t encoding) {
  return heap().make<String>(std::move(bytes), encoding).detach<REALstringStruct>();
}

REALstringStruct* buildStringWithEncoding(const void* bytes, int32_t length, uint32_t encoding) {
  return newString(std::string(static_cast<const char*>(bytes), length), encoding);
}

REALstringStruct* buildString(const void* bytes, int32_t length) {
  return buildStringWithEncoding(bytes, length, encodings::kUnknown);
}

// Bytes of unknown encoding cannot be converted, and are taken as they are.
REALstringStruct* convertString(REALstringStruct* handle, uint32_t encoding) {
  const String& string = heap().get<String>(handle);
  if (string.encoding == encodings::kUnknown) return newString(string.bytes, encoding);
  const std::optional<std::string> bytes = transcode(string.bytes, string.encoding, encoding);
  return bytes ? newString(*bytes, encoding) : nullptr;
}

void setStringEncoding(REALstringStruct* string, uint32_t encoding) {
  heap().get<String>(string).encoding = encoding;
}

void unlockString(REALstringStruct* string) { heap().unlock(string); }

// Memory blocks.

REALmemoryBlockStruct* newMemoryBlock(int32_t size) {
  Reference block = host().newInstance("MemoryBlock");
  return block.as<MemoryBlock>().allocate(size) ? block.detach() : nullptr;
}

void* memoryBlockGetPtr(REALmemoryBlockStruct* block) {
  return heap().get<MemoryBlock>(block).storage();
}

int64_t memoryBlockGetSize(REALmemoryBlockStruct* block) {
  return heap().get<MemoryBlock>(block).size();
}

// Folder items.

bool fsRefFromFolderItem(REALfolderItemStruct* item, FSRef* ref, HFSUniStr255* name) {
  const std::filesystem::path& path = heap().get<FolderItem>(item).path;
  if (!name) return FSRefFromPath(path.c_str(), ref);

  const auto units = transcode(path.filename(), encodings::kUTF8, encodings::kUTF16);
  if (!units || units->size() > sizeof name->unicode) return false;
  name->length = units->size() / sizeof(char16_t);
  std::memcpy(name->unicode, units->data(), units->size());
  return FSRefFromPath(path.has_parent_path() ? path.parent_path().c_str() : ".", ref);
}

// Arrays.

REALarrayStruct* createArray(int32_t elementKind, int64_t upperBound) {
  constexpr int32_t kObjects = 4;
  if (elementKind != kObjects) return nullptr;
  Reference array = heap().make<Array>();
  array.as<Array>().elements.resize(upperBound + 1);
  return array.detach();
}

void insertIntoArray(REALarrayStruct* array, int64_t index, REALobjectStruct* object) {
  const Turn turn(Turn::host);
  std::vector<Reference>& elements = heap().get<Array>(array).elements;
  require(index >= 0 && index <= std::ssize(elements), "the index is out of bounds");
  elements.insert(elements.begin() + index, heap().share(object));
}

auto objectArrayInsertProc(REALarrayStruct*) { return insertIntoArray; }

}  // namespace

void offerServices(ServiceTable& table) {
  table.offer<getVersion>("REALGetRBVersion");
  table.offer<inRuntime>("REALinRuntime");
  table.offer<registerPluginVersion>("RegisterPluginVersion");
  table.offer<registerClass>("PluginRegisterClass");
  table.offer<newInstance>("PluginNewInstance");
  table.offer<lockObject>("REALLockObject");
  table.offer<unlockObject>("REALUnlockObject");
  table.offer<setPropValueString>("REALSetPropValueString");
  table.offer<setPropValueInteger>("REALSetPropValueInteger");
  table.offer<loadObjectMethod>("REALLoadObjectMethod");
  table.offer<raiseException>("RuntimeRaiseException");
  table.offer<callFunctionWithExceptionHandler>("PluginCallFunctionWithExceptionHandler");
  table.offer<buildString>("REALBuildString");
  table.offer<buildStringWithEncoding>("REALBuildStringWithEncoding");
  table.offer<convertString>("REALConvertString");
  table.offer<setStringEncoding>("REALSetStringEncoding");
  table.offer<unlockString>("REALUnlockString");
  table.offer<newMemoryBlock>("newMemoryBlock");
  table.offer<memoryBlockGetPtr>("memoryBlockGetPtr");
  table.offer<memoryBlockGetSize>("memoryBlockGetSize");
  table.offer<fsRefFromFolderItem>("REALFSRefFromFolderItem");
  table.offer<createArray>("RuntimeArrayCreateSingleDimBoundedArray");
  table.offer<objectArrayInsertProc>("PluginObjectArrayInsertProc");
}

}  // namespace standin
