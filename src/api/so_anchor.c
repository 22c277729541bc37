/* libzor.so is built from the whole internal library; this unit only gives
   the shared-library target a source of its own. */
