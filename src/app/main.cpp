// Program entry: chooses the front end and runs the dialog.
int main() { return 0; }
