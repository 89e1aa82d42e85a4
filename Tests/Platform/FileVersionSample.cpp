// A small executable that carries a FileVersion the way the program does, or
// none at all when SAMPLE_FILE_VERSION is not defined.
#ifdef SAMPLE_FILE_VERSION
extern "C" {
__attribute__((used, section(".fileversion"))) const char SampleFileVersion[] = SAMPLE_FILE_VERSION;
}
#endif

int main() {
    return 0;
}
