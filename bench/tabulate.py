#!/usr/bin/env python3
"""Reads what bench/run.sh measured and writes the tables into RESULTS.md,
between the two marker lines; the rest of that file is kept as written.
usage: tabulate.py WORK RUNS ROUNDS WARMUP RSS_RUNS RESULTS.md"""
import collections, datetime, json, os, platform, re, statistics, subprocess, sys

BEGIN = "<!-- begin: written by bench/tabulate.py -->"
END = "<!-- end: written by bench/tabulate.py -->"
RECORD = "43"  # bytes: the field and CR LF
FLOOR, CONTROL = "c-floor", "c-floor-again"
FILE_CALLS = {"open", "openat", "openat2", "creat", "read", "readv", "pread64", "preadv",
              "preadv2", "open_by_handle_at"}
WRITE_CALLS = {"write", "writev", "pwrite64", "pwritev", "pwritev2"}
TRACE_LINE = re.compile(r"^(?:\d+\s+)?([a-z_0-9]+)\((.*)\)\s+=\s+(\S+)")
STRACE_TOTAL = re.compile(r"^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:\d+\s+)?total$", re.M)
COLUMNS = ["program", "instructions", "× C floor", "instructions, caller's env", "× C floor",
           "system calls", "beyond C floor", "writes to stdout: pipe / file",
           "files opened or read", "wall time (median)", "× C floor", "peak RSS",
           "page faults", "file size", "loaded size"]

def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout

def first_line(*command):
    return (run(*command).splitlines() or ["unknown"])[0].strip()

def read(folder, name):
    with open(os.path.join(folder, name)) as f:
        return f.read()

def callgrind_total(work, name):
    return int(re.search(r"^(?:summary|totals): (\d+)", read(work, name), re.M).group(1))

def trace(work, name):
    """(call, arguments, result) of each call that returned (not exit_group)."""
    found = (TRACE_LINE.match(line) for line in read(work, name).splitlines())
    return [m.groups() for m in found if m and m.group(3) != "?"]

def stdout_writes(calls):
    return [result for call, args, result in calls if call in WRITE_CALLS and args.startswith("1,")]

def writes_text(calls):
    return ", ".join(f"{size} B" for size in stdout_writes(calls)) or "none"

def files_text(calls):
    found = collections.Counter(call for call, _, _ in calls if call in FILE_CALLS)
    return ", ".join(f"{k} {call}" for call, k in sorted(found.items())) or "none"

def median_column(text, column):
    return statistics.median(int(line.split()[column]) for line in text.splitlines() if line.strip())

def kib(value):
    return f"{value / 1024:,.0f} KiB"

def markdown(head, rows):
    return ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)] + \
           ["| " + " | ".join(str(cell) for cell in row) + " |" for row in rows]

def collect(work, name, path, native, valgrind):
    """The instructions if it passed under valgrind; the rest if it passed on this host."""
    libraries = [os.path.getsize(os.path.realpath(lib))
                 for lib in re.findall(r"(/\S+) \(0x", run("ldd", path))]
    p = {"name": name, "native": native, "valgrind": valgrind,
         "size": kib(os.path.getsize(path)), "loaded": kib(int(run("size", path).split()[9]))}
    if libraries:
        p["size"] += f" + {kib(sum(libraries))} in {len(libraries)} shared libraries"
    if native == "ok":
        rss = read(work, name + ".rss")
        p.update(calls=int(STRACE_TOTAL.search(read(work, name + ".strace-c")).group(1)),
                 pipe=trace(work, name + ".trace-pipe"), file=trace(work, name + ".trace-file"),
                 rss=median_column(rss, 0), faults=median_column(rss, 1))
        p["writes"] = f"{writes_text(p['pipe'])} / {writes_text(p['file'])}"
    if valgrind == "ok":
        p["instructions"], p["instructions_env"] = (
            callgrind_total(work, f"{name}.{env}.callgrind") for env in ("fixed", "caller"))
    if valgrind == "ok" and name == "gfortran":  # what valgrind adds to it, measured as one more
        p["valgrind_adds"] = sum(callgrind_total(work, f"{name}.{kind}.callgrind")
                                 - p["instructions"] for kind in ("preload", "libpath"))
        p["instructions"] -= p["valgrind_adds"]
        p["instructions_env"] -= p["valgrind_adds"]
    return p

def wall_times(work, rounds):
    """Per program: the median of its round medians (s), and each round's ratio to the floor."""
    medians, ratios = collections.defaultdict(list), collections.defaultdict(list)
    for r in range(rounds):
        results = json.loads(read(work, f"wall-{r}.json"))["results"]
        by_name = {x["command"]: x["median"] for x in results}
        for name, median in by_name.items():
            medians[name].append(median)
            ratios[name].append(median / by_name[FLOOR])
    return {name: (statistics.median(medians[name]), ratios[name]) for name in medians}

def compare(p, floor, walls):
    """The figures of p against the C floor's, those that were measured."""
    if p["valgrind"] == "ok":
        p["x_floor"] = p["instructions"] / floor["instructions"]
        p["x_env"] = p["instructions_env"] / floor["instructions_env"]
    if p["native"] == "ok":
        mine = collections.Counter(call for call, _, _ in p["pipe"])
        mine.subtract(call for call, _, _ in floor["pipe"])
        p["beyond"] = sum(v for v in mine.values() if v > 0)
        p["wall"], p["ratios"] = walls[p["name"]]
        p["x_wall"] = statistics.median(p["ratios"])

def run_table(work, runs, rounds, warmup, rss_runs, gfortran):
    cpuinfo = read("/proc", "cpuinfo")
    cpu = dict(re.findall(r"^(cpu family|model|stepping)\s*:\s*(\S+)", cpuinfo, re.M))
    processors = len(re.findall(r"^processor\s*:", cpuinfo, re.M))
    system = re.search(r'^PRETTY_NAME="?([^"\n]*)', read("/etc", "os-release"), re.M).group(1)
    tools = [first_line(*c.split()) for c in ("gcc --version", "gfortran --version",
             "getconf GNU_LIBC_VERSION", "valgrind --version", "strace -V", "hyperfine --version")]
    rows = [("date", f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC"),
            ("machine", f"CPUID family {cpu['cpu family']}, model {cpu['model']}, "
                        f"stepping {cpu['stepping']}; {processors} logical processors"),
            ("system", f"{system}; kernel {platform.release()}"),
            ("tools", "; ".join(tools)),
            ("variables in the caller's environment", read(work, "caller-env-count").strip()),
            ("wall time: rounds × runs (warm-up runs)", f"{rounds} × {runs} ({warmup})"),
            ("peak RSS: runs; the wrapper's own peak",
             f"{rss_runs}; {median_column(read(work, 'measurement-floor.rss'), 0):,.0f} KiB")]
    if gfortran and gfortran["valgrind"] == "ok":
        rows.append(("instructions valgrind adds to a dynamic program, taken off \\*",
                     f"{gfortran['valgrind_adds']:,}"))
    return markdown(["run", ""], rows)

def results_table(measured, walls):
    """A cell not measured says so, and the note of its number below says why."""
    rows, notes = [], {}
    def cells(p, status, count, values):
        if status == "ok":
            return values()
        said, _, why = status.partition(": ")  # "not measured on this host", why
        return [f"{said} ({notes.setdefault(p['name'] + ': ' + why, len(notes) + 1)})"] * count
    for p in measured:
        mark = "*" if "valgrind_adds" in p else ""
        rows.append([p["name"]]
                    + cells(p, p["valgrind"], 4, lambda: [
                        f"{p['instructions']:,}{mark}", f"{p['x_floor']:.3f}",
                        f"{p['instructions_env']:,}{mark}", f"{p['x_env']:.3f}"])
                    + cells(p, p["native"], 8, lambda: [
                        p["calls"], f"+{p['beyond']}", p["writes"], files_text(p["pipe"]),
                        f"{p['wall'] * 1e6:,.0f} µs", f"{p['x_wall']:.3f}",
                        f"{p['rss']:,.0f} KiB", f"{p['faults']:,.0f}"])
                    + [p["size"], p["loaded"]])
    if CONTROL in walls:
        wall, ratios = walls[CONTROL]
        rows.append([f"{CONTROL} (control)"] + [""] * 8 +
                    [f"{wall * 1e6:,.0f} µs", f"{statistics.median(ratios):.3f}"] + [""] * 4)
    out = markdown(COLUMNS, rows)
    for note, k in notes.items():
        out += ["", f"({k}) {note}"]
    return out

def calls_table(programs):
    """Calls by name: standard output on a pipe / on a file."""
    counts = [[collections.Counter(call for call, _, _ in p[kind]) for kind in ("pipe", "file")]
              for p in programs]
    names = sorted(set().union(*(pipe.keys() | file.keys() for pipe, file in counts)))
    return markdown(["call"] + [p["name"] for p in programs],
                    [[f"`{n}`"] + [f"{pipe[n]} / {file[n]}" for pipe, file in counts] for n in names])

def targets_table(p, gfortran, walls):
    """Each target's figure, or "not measured ..." where p was not."""
    noise = f"; control {statistics.median(walls[CONTROL][1]):.3f}" if CONTROL in walls else ""
    opened = [c for c in p.get("pipe", []) + p.get("file", []) if c[0] in FILE_CALLS]
    targets = [("instructions ≤ 1.5 × C floor (fixed env / caller's env)", p["valgrind"],
                lambda: (f"{p['x_floor']:.3f} / {p['x_env']:.3f}",
                         max(p["x_floor"], p["x_env"]) <= 1.5))]
    if gfortran and gfortran["valgrind"] == "ok":
        targets.append(("instructions ≤ 0.25 × gfortran", p["valgrind"],
                        lambda: (f"{p['instructions'] / gfortran['instructions']:.3f}",
                                 p["instructions"] <= 0.25 * gfortran["instructions"])))
    targets += [("one write carries the record: pipe / file", p["native"], lambda: (
                    p["writes"], stdout_writes(p["pipe"]) == stdout_writes(p["file"]) == [RECORD])),
                ("system calls beyond the C floor's, pipe ≤ 6", p["native"],
                 lambda: (f"+{p['beyond']}", p["beyond"] <= 6)),
                ("no file opened or read (pipe and file)", p["native"],
                 lambda: (files_text(opened), not opened)),
                ("wall time ≤ 1.1 × C floor (median of rounds)", p["native"],
                 lambda: (f"{p['x_wall']:.3f} (rounds {min(p['ratios']):.3f}–"
                          f"{max(p['ratios']):.3f}{noise})", p["x_wall"] <= 1.1))]
    rows = []
    for target, status, figure in targets:
        value, ok = figure() if status == "ok" else (status.partition(": ")[0], None)
        rows.append((target, value, "" if ok is None else "met" if ok else "**not met**"))
    return markdown(["target", "measured", ""], rows)

def main():
    work, results_path = sys.argv[1], sys.argv[6]
    runs, rounds, warmup, rss_runs = (int(v) for v in sys.argv[2:6])
    listed = [line.split("\t") for line in read(work, "programs.tsv").splitlines()]
    measured = [collect(work, name, path, native, valgrind)
                for name, path, role, native, valgrind in listed if role != "control"]
    by_name = {p["name"]: p for p in measured}
    floor, gfortran = by_name[FLOOR], by_name.get("gfortran")
    walls = wall_times(work, rounds)
    for p in measured:
        compare(p, floor, walls)
    ours = [by_name[name] for name, _, role, _, _ in listed if role == "ours"]

    out = [BEGIN, ""] + run_table(work, runs, rounds, warmup, rss_runs, gfortran)
    out += ["", "## Table", ""] + results_table(measured, walls)
    traced = [p for p in [floor] + ours if p["native"] == "ok"]
    out += ["", "## System calls by name (pipe / file)", ""] + calls_table(traced)
    out += ["", "## Targets"]
    for p in ours:
        out += ["", f"### {p['name']}", ""] + targets_table(p, gfortran, walls)
    generated = "\n".join(out + ["", END])

    with open(results_path) as f:
        head, begin, rest = f.read().partition(BEGIN)
    _, end, tail = rest.partition(END)
    if not (begin and end):
        sys.exit(f"{results_path}: the marker lines are missing:\n{BEGIN}\n{END}")
    with open(results_path, "w") as f:
        f.write(head + generated + tail)
    print(generated)

main()
