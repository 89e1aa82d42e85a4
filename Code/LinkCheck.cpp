// The link checks' only own source: everything they link is the library
// under check, taken whole.
