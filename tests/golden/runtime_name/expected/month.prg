* MONTH.PRG [KAPLOR 2026-04-07 09:05]
@  0, 0 SAY "Month:"
@  0, 8 GET nmonth
