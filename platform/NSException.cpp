#include "platform/NSException.h"

// Defined here so that the type has one identity in every module that throws or catches it.
NSException::~NSException() = default;
