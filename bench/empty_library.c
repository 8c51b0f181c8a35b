/* An empty shared library. Valgrind preloads a small library of its own into
   every dynamic program; preloading this one as well, the benchmark measures
   what one such library costs the dynamic reference and takes it off. */
int empty_library_marker(void) { return 0; }
