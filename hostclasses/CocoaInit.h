#pragma once

// The one-time set-up of both classes: gets the identity map from the exception companion and lets
// it prepare itself. It is never tried again, whatever came of it. Call it outside the guard.
void CocoaInit();
