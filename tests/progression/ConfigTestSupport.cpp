// The configuration tests' table fixture (tables served from memory, row builders), compiled into
// this suite too.
#include "config/ConfigTestSupport.cpp"
