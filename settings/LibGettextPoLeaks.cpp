// libgettextpo keeps a few strings of every read to itself (the file name in
// its lexer, some comment strings in its parser) and never frees them. Under
// LeakSanitizer these are suppressed by the library functions that allocate
// them, so leaks of the program's own code still show. Full stacks are
// needed to see those functions: the library has no frame pointers.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libgettextpo_po_gram_parse\n"
           "leak:libgettextpo_lex_start\n";
}

extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

// The list of suppressions used would end up in the programs' error output,
// which the tests compare.
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
