#pragma once

// How a row of page markers lines up: in a column (along y) or in a row (along x).
enum class PageViewMarkerDirection { Vertical = 0, Horizontal = 1 };
