/* A front end of the installed library, in C: writes the two control files
 * for the input named on the command line into the current folder, runs ZUV
 * there and says what it returned. Exit status 0 for a normal end. */
#include <qorel/qorel.h>
#include <stdio.h>

int main(int argc, char** argv) {
    FILE* names;
    FILE* list;
    int k;
    int r;
    if (argc != 2) {
        fprintf(stderr, "usage: front_end INPUT\n");
        return 2;
    }
    names = fopen("NAMES.DAT", "w");
    list = fopen("M_vs_EI_report_names.txt", "w");
    if (!names || !list) {
        fprintf(stderr, "front_end: cannot write the control files\n");
        return 2;
    }
    fprintf(names, "%s\nrun-report.txt\nrun-plot.txt\nrun-messages.txt\n", argv[1]);
    for (k = 1; k <= 20; ++k) fprintf(list, "run-mphi-%04d.txt\n", k);
    fclose(names);
    fclose(list);
    r = ZUV(QOREL_INTERFACE_VERSION, QOREL_DECIMAL_POINT);
    printf("ZUV returned %d\n", r);
    return r == QOREL_NORMAL_END ? 0 : 1;
}
