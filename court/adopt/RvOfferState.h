#pragma once
// Where an adoption offer stands: waiting for its first showing, shown, or
// waiting before the next one.
enum class RvOfferState { WaitingStartDelay = 0, Active = 1, WaitingRepeatDelay = 2 };
