// Linked with the whole of one layer of the game and only the layers below it: an undefined symbol here
// is a call upward.
int main() {
    return 0;
}
