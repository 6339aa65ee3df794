/*
 * Ties model objects to host instances through two links: the slot in the instance, which owns a
 * reference, and the identity map, which leads back without owning. Wrapping sets both links, and
 * destruction undoes both through emptySlot.
 */
#include "hostclasses/Instances.h"

#include "frame/HostRef.h"
#include "frame/PluginMain.h"
#include "hostclasses/CocoaInit.h"
#include "hostclasses/Guard.h"
#include "hostclasses/IdentityMap.h"

namespace {

void emptySlot(NSObject*& slot) {
  if (!slot) return;
  // The entry goes first, while the slot's reference still keeps the address from being reused for
  // another object.
  forgetInstance(slot);
  slot->release();
  slot = nullptr;
}

void destroyInstance(REALobjectStruct* instance, const HostClassRecord& record) {
  guarded([&] { emptySlot(ModelObjectSlot(instance, record)); });
}

}  // namespace

REALobjectStruct* WrapModelObject(NSObject* model, const char* className,
                                  const HostClassRecord& record) {
  // Wrapping the same model twice gives the same instance, locked once more for the new caller.
  if (REALobjectStruct* known = findInstance(model)) {
    services::lockObject(known);
    return known;
  }

  ObjectRef instance(services::newInstance(className));
  if (!instance) return nullptr;
  NSObject*& slot = ModelObjectSlot(instance.get(), record);
  // Some hosts run "Constructor" while they make an instance, which leaves an empty record here.
  emptySlot(slot);
  model->retain();
  slot = model;
  // Comes after the slot is filled, so if the map raises, the instance already owns the reference
  // its destructor gives back.
  rememberInstance(model, instance.get());
  return instance.detach();
}

void AppReceiptConstructor(REALobjectStruct*) { CocoaInit(); }

void AppReceiptDestructor(REALobjectStruct* instance) {
  destroyInstance(instance, AppReceiptClass);
}

void AppReceiptIAPConstructor(REALobjectStruct*) { CocoaInit(); }

void AppReceiptIAPDestructor(REALobjectStruct* instance) {
  destroyInstance(instance, AppReceiptIAPClass);
}
