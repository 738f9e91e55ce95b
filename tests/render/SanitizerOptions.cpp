// Mesa's software GL keeps allocations past exit that the leak checker cannot attribute to any
// caller; this suite turns leak checking off. Every other suite still checks our code for leaks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
