#pragma once

#include "frame/HostRecords.h"
#include "frame/HostTypes.h"

// The plug-in's only export. The host calls it after loading; nothing is ever undone.
extern "C" void REALPluginMain(HostResolver resolver);

// The classes that it registers. Each is defined beside its members.
extern HostClassRecord AppReceiptClass;
extern HostClassRecord AppReceiptIAPClass;
