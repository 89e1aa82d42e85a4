#pragma once
// How a screen reader meets the trim handles: as sliders named "Trim start"
// and "Trim end" whose value is the second of the row each stands for, from
// 0 to the row's duration, spoken as a clock time.

// From now on every timeline handle is announced so; the handles call it.
void AnnounceHandlesAsSliders();
