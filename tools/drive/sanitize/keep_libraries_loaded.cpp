// Once the graphics driver is unloaded, what its statics point to looks like a leak, and a report
// can no longer name its functions. While it stays, no leak of any library needs to be excused.
extern "C" int dlclose(void* /*library*/) { return 0; }
