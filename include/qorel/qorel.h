/*
 * qorel.h: the interface of libqorel, the engine for a single pile or drilled
 * shaft under lateral load by the p-y method. The library exports one C
 * function, ZUV, which runs one complete analysis. See docs/front-end.md.
 *
 * Before the call, the front end writes two control files into the current
 * working directory of the process:
 *   NAMES.DAT                 line 1 the input data file, line 2 the output
 *                             report, line 3 the plot output file, line 4 the
 *                             runtime message file (at most 256 characters
 *                             each; relative names are taken from the folder)
 *   M_vs_EI_report_names.txt  the moment-curvature file names, one a line
 *                             (the file must exist; it may be empty)
 * ZUV reads and writes in the current working directory, so a process runs one
 * analysis at a time, and concurrent runs need a folder each. A call made while
 * another call runs in the same process is refused: it returns
 * QOREL_OVERLAPPING_CALL at once and touches nothing.
 *
 * Options and sections an input file leaves out keep the values of the previous
 * call in the same process: start a process per run, or write every option and
 * every section in every input.
 */
#ifndef QOREL_QOREL_H
#define QOREL_QOREL_H

#ifdef __cplusplus
extern "C" {
#endif

/* The interface version: the only value of `version` that ZUV accepts. */
#define QOREL_INTERFACE_VERSION 10002

/* Values of `decimal_mode`: any value other than 2 selects the decimal point. */
#define QOREL_DECIMAL_POINT 1
#define QOREL_DECIMAL_COMMA 2

/* Values ZUV returns besides the error codes. */
#define QOREL_NORMAL_END 0
#define QOREL_SEVERAL_WARNINGS (-300)
#define QOREL_NO_SOLUTION (-500)
#define QOREL_WRONG_VERSION 99
#define QOREL_INTERNAL_FAILURE 999
#define QOREL_OVERLAPPING_CALL 1000

/*
 * Runs one analysis as NAMES.DAT in the current working directory names it.
 *
 *   version       must be QOREL_INTERFACE_VERSION (10002); any other value
 *                 returns 99 at once and touches no file.
 *   decimal_mode  2 writes the numbers of the report and the runtime message
 *                 file with a decimal comma; any other value (1 as a rule)
 *                 with a decimal point. The plot output file always has a
 *                 decimal point, and the input always reads a decimal point.
 *
 * Returns:
 *      0      normal end, every load case solved, no warning in the warning
 *             log (the balance warnings 5501/550 are not logged);
 *     -c      warning code c was the only warning recorded (for example -302);
 *   -300      warnings of several codes were recorded;
 *   -500      one or more load cases have no solution (this outranks warnings);
 *   100 + n   the run stopped at Input Data Error No. n;
 *   200 + n   the run stopped at Runtime Error No. n;
 *     99      wrong interface version (no file is touched); after a run
 *             that wrote its files, a massive-rock property was asked for
 *             outside its layer;
 *    999      internal failure (the message file and the report say which);
 *   1000      QOREL_OVERLAPPING_CALL: another call of ZUV was running in this
 *             process; this call was refused whatever its arguments, read
 *             and wrote no file and left the model as it was, and the
 *             running call goes on undisturbed.
 * The pushover's failure returns 248 (its block "Runtime Error No. 248", its
 * end line "runtime error No. 48"). The end line is in the runtime message
 * file and the report; the error block in the report for almost every error
 * (some also or only in the message file; see docs/output-reference.md).
 * No exception leaves the call.
 */
int ZUV(int version, int decimal_mode);

#ifdef __cplusplus
}
#endif

#endif /* QOREL_QOREL_H */
