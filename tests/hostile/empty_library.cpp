// A shared library with nothing in it: put where the game looks for a
// library it opens itself, it stands for one that lacks every call the game
// needs.
