#!/usr/bin/env python3
"""Turns the measurements that bench/run.sh left in its work folder into the
benchmark's table, its targets and the notes on where the cost goes; prints
them and writes them to RESULTS.md.

usage: tabulate.py WORK RUNS ROUNDS WARMUP RSS_RUNS RESULTS.md
"""
import collections
import datetime
import json
import os
import platform
import re
import statistics
import subprocess
import sys

RECORD_BYTES = 43
CONTROL = "c-floor-again"
TARGETS = {"instructions_vs_floor": 1.5, "instructions_vs_gfortran": 0.25,
           "calls_beyond_floor": 6, "wall_vs_floor": 1.1}
# System calls that open or read a file.
FILE_CALLS = {"open", "openat", "openat2", "creat", "read", "readv", "pread64", "preadv",
              "preadv2", "open_by_handle_at"}
WRITE_CALLS = {"write", "writev", "pwrite64", "pwritev", "pwritev2"}
# Why a call is made, where we know it. Keys: the call, or the call and the
# first word of its arguments.
WHY_CALL = {
    "newfstatat": "the file-type query of standard output",
    "fstat": "the file-type query of standard output",
    "rt_sigaction SIGPIPE": "SIGPIPE ignored, so that a reader that has gone becomes a "
                            "reported write error rather than a silent kill",
    "lseek": "the cut of a disk file behind its first record: where the record ended",
    "ftruncate": "the cut of a disk file behind its first record",
    "rt_sigaction SIGINT": "the console handler's set-up",
    "rt_sigaction SIGQUIT": "the console handler's set-up",
    "rt_sigaction SIGTERM": "the console handler's set-up",
    "rt_sigaction SIGHUP": "the console handler's set-up",
}
WHY_FLOOR_CALL = {
    "execve": "the start of the process",
    "brk": "glibc: the static TLS block, then malloc's first heap",
    "arch_prctl": "glibc: the thread pointer (FS base)",
    "set_tid_address": "glibc: thread set-up",
    "set_robust_list": "glibc: thread set-up (robust futexes)",
    "rseq": "glibc: restartable-sequences registration",
    "prlimit64": "glibc: the stack limit, for the static dl set-up",
    "readlink": "glibc: /proc/self/exe, the $ORIGIN of a static binary's dl set-up",
    "getrandom": "glibc: malloc's tcache key, at malloc's first use in the static dl set-up",
    "mprotect": "glibc: RELRO made read-only",
    "write": "the record",
    "exit_group": "the end of the process",
}
# What the largest glibc routines of a static start-up do.
WHY_ROUTINE = {
    "__tunables_init": "GLIBC_TUNABLES: compares every environment variable with the tunables",
    "intel_check_word": "cache sizes from CPUID leaf 2, for the string routines' tuning",
    "handle_intel": "cache sizes from CPUID leaf 2, for the string routines' tuning",
    "get_common_cache_info": "cache sizes from CPUID leaf 4",
    "getenv": "environment look-ups (LD_LIBRARY_PATH and the like, in the static dl set-up)",
    "_int_malloc": "malloc's first use (the static dl set-up copies its search paths)",
    "ptmalloc_init": "malloc's first use",
    "malloc": "malloc's first use",
    "tcache_init": "malloc's first use",
    "sysmalloc": "malloc's first use: the heap from brk",
    "__tunable_get_val": "tunables read by the start-up",
    "_dl_aux_init": "the auxiliary vector",
    "__libc_setup_tls": "the static TLS block and the thread pointer",
    "_dl_init_paths": "the static dl set-up: library search paths",
    "fillin_rpath": "the static dl set-up: library search paths",
    "_dl_non_dynamic_init": "the static dl set-up",
    "_dlfo_process_initial_noncontiguous_map": "the static dl set-up: _dl_find_object tables",
    "_dlfo_process_initial": "the static dl set-up: _dl_find_object tables",
    "_dl_find_object_init": "the static dl set-up: _dl_find_object tables",
    "(below main)": "__libc_start_main itself, with its IRELATIVE relocation loop",
    "__strncmp_avx2": "string compares of the tunables and the environment",
    "_IO_cleanup": "exit: stdio's streams flushed",
    "__run_exit_handlers": "exit: atexit handlers",
    "update_active": "CPU features: the usable extensions",
    "do_tunable_update_val": "tunables read by the start-up",
    "expand_dynamic_string_token": "the static dl set-up: $ORIGIN expanded",
    "_dl_get_origin": "the static dl set-up: $ORIGIN",
    "__libc_early_init": "the C library's early set-up",
    "strdup": "the static dl set-up",
}


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def first_line(*command):
    try:
        return run(*command).splitlines()[0].strip()
    except (IndexError, OSError):
        return "unknown"


# --- reading the measurements -------------------------------------------

def programs(work):
    rows = []
    with open(os.path.join(work, "programs.tsv")) as f:
        for line in f:
            name, path, role, status = line.rstrip("\n").split("\t")
            rows.append({"name": name, "path": path, "role": role, "status": status})
    return rows


def callgrind_total(path):
    with open(path) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise ValueError(f"no total in {path}")


ROUTINE_LINE = re.compile(r"^\s*([\d,]+)\s+\([^)]*\)\s+(.*?)(?:\s+\[[^\]]*\])?$")


def routine_name(text):
    """'???:foo.constprop.0' -> 'foo'; 'src/x.cpp:ns::f(int)' -> 'ns::f'."""
    m = re.match(r"^(.*?[^:]):(?!:)(.*)$", text)
    name = m.group(2) if m else text
    name = re.sub(r"'\d+$", "", name)
    name = re.sub(r"\.(constprop|isra|part|cold)\.\d+.*$", "", name)
    name = re.sub(r"\s*const$", "", name)
    if name.endswith(")") and not name.startswith("(below"):
        depth = 0
        for i in range(len(name) - 1, -1, -1):  # drop the argument list
            depth += {")": 1, "(": -1}.get(name[i], 0)
            if depth == 0:
                name = name[:i]
                break
    return name.strip()


def symbol_at(binary):
    """Address -> the name of the text symbol that holds it, for the few local
    routines that callgrind shows by address only."""
    symbols = []
    for line in run("nm", "-n", binary).splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in "tTwW":
            symbols.append((int(fields[0], 16), fields[2]))

    def lookup(address):
        best = None
        for start, name in symbols:
            if start > address:
                break
            best = name
        return best or hex(address)
    return lookup


def callgrind_routines(path, binary):
    """Instructions per routine, exclusive (they add up to the total)."""
    out = run("callgrind_annotate", "--inclusive=no", "--threshold=100", "--auto=no", path)
    lookup = symbol_at(binary)
    routines = collections.Counter()
    for line in out.splitlines():
        m = ROUTINE_LINE.match(line)
        if m and "PROGRAM TOTALS" not in line:
            name = routine_name(m.group(2))
            if re.fullmatch(r"0x[0-9a-fA-F]+", name):
                name = lookup(int(name, 16))
            routines[name] += int(m.group(1).replace(",", ""))
    return routines


def strace_summary(path):
    counts = {}
    with open(path) as f:
        for line in f:
            fields = line.split()
            if len(fields) in (5, 6) and fields[0][0].isdigit() and fields[-1] != "total":
                counts[fields[-1]] = int(fields[3])
    return counts


TRACE_LINE = re.compile(r"^(?:\d+\s+)?([a-z_0-9]+)\((.*)\)\s+=\s+(\S+)")


def trace_calls(path):
    calls = []
    with open(path) as f:
        for line in f:
            m = TRACE_LINE.match(line)
            if m:
                calls.append({"name": m.group(1), "args": m.group(2), "result": m.group(3),
                              "text": line.split(None, 1)[1].strip() if line[0].isdigit()
                              else line.strip()})
    return calls


def writes_to_stdout(calls):
    return [c for c in calls if c["name"] in WRITE_CALLS and c["args"].startswith("1,")]


def peak_rss(path):
    with open(path) as f:
        pairs = [tuple(int(v) for v in line.split()) for line in f if line.strip()]
    return statistics.median(p[0] for p in pairs), statistics.median(p[1] for p in pairs)


def wall_times(work, rounds):
    """Per program: the median of its per-round medians (s) and the per-round
    ratios to the C floor's median of the same round."""
    medians = collections.defaultdict(list)
    ratios = collections.defaultdict(list)
    for r in range(rounds):
        with open(os.path.join(work, f"wall-{r}.json")) as f:
            results = {res["command"]: res["median"] for res in json.load(f)["results"]}
        for name, median in results.items():
            medians[name].append(median)
            ratios[name].append(median / results["c-floor"])
    return {name: (statistics.median(medians[name]), ratios[name]) for name in medians}


def loaded_size(path):
    lines = run("size", path).splitlines()
    return int(lines[1].split()[3]) if len(lines) > 1 else 0


def debug_size(path):
    """Bytes of the file's debug sections."""
    return sum(int(line.split()[1]) for line in run("size", "-A", path).splitlines()
               if line.startswith(".debug"))


def shared_libraries(path):
    libs = []
    for line in run("ldd", path).splitlines():
        m = re.search(r"(/\S+)\s+\(0x", line)
        if m and os.path.exists(m.group(1)):
            libs.append(os.path.realpath(m.group(1)))
    return libs


# --- the figures of one program -----------------------------------------

def collect(work, program):
    name = program["name"]
    base = os.path.join(work, name)
    p = dict(program)
    p["instructions"] = callgrind_total(base + ".fixed.callgrind")
    p["instructions_caller_env"] = callgrind_total(base + ".caller.callgrind")
    p["routines"] = callgrind_routines(base + ".fixed.callgrind", p["path"])
    if os.path.exists(base + ".preload.callgrind"):
        preload = callgrind_total(base + ".preload.callgrind") - p["instructions"]
        libpath = callgrind_total(base + ".libpath.callgrind") - p["instructions"]
        p["valgrind_additions"] = preload + libpath
    p["call_counts"] = strace_summary(base + ".strace-c")
    p["calls_pipe"] = trace_calls(base + ".trace-pipe")
    p["calls_file"] = trace_calls(base + ".trace-file")
    p["rss_kib"], p["minor_faults"] = peak_rss(base + ".rss")
    p["file_size"] = os.path.getsize(p["path"])
    p["loaded_size"] = loaded_size(p["path"])
    p["debug_size"] = debug_size(p["path"])
    p["libraries"] = shared_libraries(p["path"])
    return p


def corrected_instructions(p, key="instructions"):
    """Instructions without what valgrind itself adds to a dynamic program."""
    return p[key] - p.get("valgrind_additions", 0)


def one_record_write(calls, size):
    writes = writes_to_stdout(calls)
    return len(writes) == 1 and writes[0]["result"] == str(size)


def files_opened_or_read(calls):
    return [c for c in calls if c["name"] in FILE_CALLS]


def calls_beyond(p, floor, trace="calls_pipe"):
    """The calls p makes beyond the floor's, by name: {name: (p's, floor's)}."""
    mine = collections.Counter(c["name"] for c in p[trace])
    base = collections.Counter(c["name"] for c in floor[trace])
    return {n: (mine[n], base[n]) for n in sorted(mine) if mine[n] > base[n]}


def why(call):
    first = call["args"].split(",")[0].strip()
    return WHY_CALL.get(f'{call["name"]} {first}') or WHY_CALL.get(call["name"], "not expected")


# --- formatting -----------------------------------------------------------

def n(value):
    return f"{value:,}"


def ratio(value):
    return f"{value:.3f}"


def size_text(value):
    return f"{value / 1024:,.0f} KiB"


def write_text(calls, size):
    writes = writes_to_stdout(calls)
    if not writes:
        return "none"
    sizes = collections.Counter(c["result"] for c in writes)
    return ", ".join(f"{k}×{v} B" if k > 1 else f"{v} B" for v, k in sizes.items())


def files_text(calls):
    found = collections.Counter(c["name"] for c in files_opened_or_read(calls))
    return ", ".join(f"{k} {name}" for name, k in sorted(found.items())) or "none"


def table(measured, skipped, floor, walls):
    head = ["program", "instructions", "× C floor", "instructions, caller's env", "× C floor",
            "system calls", "beyond C floor", "writes to stdout: pipe / file",
            "files opened or read", "wall time (median)", "× C floor", "peak RSS",
            "page faults", "file size", "loaded size"]
    rows = []
    for p in measured:
        instructions = corrected_instructions(p)
        mark = "*" if "valgrind_additions" in p else ""
        beyond = sum(a - b for a, b in calls_beyond(p, floor).values())
        wall, ratios = walls[p["name"]]
        file_size = size_text(p["file_size"])
        if p["libraries"]:
            libs = sum(os.path.getsize(lib) for lib in p["libraries"])
            file_size += f" + {size_text(libs)} in {len(p['libraries'])} shared libraries"
        rows.append([
            p["name"], n(instructions) + mark, ratio(instructions / floor["instructions"]),
            n(corrected_instructions(p, "instructions_caller_env")) + mark,
            ratio(corrected_instructions(p, "instructions_caller_env") /
                  floor["instructions_caller_env"]),
            n(sum(p["call_counts"].values())), "+" + str(beyond),
            write_text(p["calls_pipe"], RECORD_BYTES) + " / " +
            write_text(p["calls_file"], RECORD_BYTES),
            files_text(p["calls_pipe"]), f"{wall * 1e6:,.0f} µs",
            ratio(statistics.median(ratios)), f"{p['rss_kib']:,.0f} KiB",
            f"{p['minor_faults']:,.0f}", file_size, size_text(p["loaded_size"])])
    if CONTROL in walls:
        wall, ratios = walls[CONTROL]
        rows.append([f"{CONTROL} (control: the C floor once more)"] + [""] * 8 +
                    [f"{wall * 1e6:,.0f} µs", ratio(statistics.median(ratios))] + [""] * 4)
    for p in skipped:
        rows.append([p["name"], p["status"]] + [""] * (len(head) - 2))
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return lines


def verdict(ok):
    return "met" if ok else "**not met**"


def targets(p, floor, gfortran, walls):
    t = TARGETS
    r_floor = p["instructions"] / floor["instructions"]
    r_floor_env = p["instructions_caller_env"] / floor["instructions_caller_env"]
    beyond = calls_beyond(p, floor)
    extra = sum(a - b for a, b in beyond.values())
    opened = files_opened_or_read(p["calls_pipe"]) + files_opened_or_read(p["calls_file"])
    wall_ratio = statistics.median(walls[p["name"]][1])
    control = (f"; control {ratio(statistics.median(walls[CONTROL][1]))}"
               if CONTROL in walls else "")
    rows = [
        (f"instructions ≤ {t['instructions_vs_floor']} × C floor (fixed env / caller's env)",
         f"{ratio(r_floor)} / {ratio(r_floor_env)}",
         max(r_floor, r_floor_env) <= t["instructions_vs_floor"]),
    ]
    if gfortran:
        r_fortran = p["instructions"] / corrected_instructions(gfortran)
        rows.append((f"instructions ≤ {t['instructions_vs_gfortran']} × gfortran",
                     ratio(r_fortran), r_fortran <= t["instructions_vs_gfortran"]))
    rows += [
        ("one write carries the record: pipe / file",
         f"{write_text(p['calls_pipe'], RECORD_BYTES)} / "
         f"{write_text(p['calls_file'], RECORD_BYTES)}",
         one_record_write(p["calls_pipe"], RECORD_BYTES)
         and one_record_write(p["calls_file"], RECORD_BYTES)),
        (f"system calls beyond the C floor's, pipe ≤ {t['calls_beyond_floor']}",
         f"+{extra}", extra <= t["calls_beyond_floor"]),
        ("no file opened or read (pipe and file)", files_text(opened), not opened),
        (f"wall time ≤ {t['wall_vs_floor']} × C floor (median of rounds)",
         f"{ratio(wall_ratio)} (rounds {ratio(min(walls[p['name']][1]))}–"
         f"{ratio(max(walls[p['name']][1]))}{control})", wall_ratio <= t["wall_vs_floor"]),
    ]
    return rows


def calls_beyond_lines(p, floor, trace="calls_pipe"):
    lines = []
    beyond = calls_beyond(p, floor, trace)
    if not beyond:
        return ["none"]
    for name, (mine, base) in beyond.items():
        shown = [c for c in p[trace] if c["name"] == name]
        note = f" (C floor: {base})" if base else ""
        for c in shown[base:] if base else shown:
            lines.append(f"- `{c['text'][:160]}` — {why(c)}{note}")
    return lines


def difference_lines(p, floor, limit=16):
    diff = collections.Counter(p["routines"])
    diff.subtract(floor["routines"])
    changed = [(k, v) for k, v in diff.items() if v != 0]
    changed.sort(key=lambda kv: -abs(kv[1]))
    lines = ["| routine | C floor | " + p["name"] + " | difference |", "|---|---|---|---|"]
    for k, v in changed[:limit]:
        lines.append(f"| `{k}` | {n(floor['routines'][k])} | {n(p['routines'][k])} | {v:+,} |")
    rest = sum(v for k, v in changed[limit:])
    lines.append(f"| {len(changed) - limit if len(changed) > limit else 0} others | | | {rest:+,} |")
    lines.append(f"| **total** | {n(floor['instructions'])} | {n(p['instructions'])} | "
                 f"{p['instructions'] - floor['instructions']:+,} |")
    return lines


def floor_routine_lines(floor, limit=14):
    lines = ["| routine | instructions | share | what it does |", "|---|---|---|---|"]
    total = floor["instructions"]
    for k, v in floor["routines"].most_common(limit):
        lines.append(f"| `{k}` | {n(v)} | {100 * v / total:.1f} % | {WHY_ROUTINE.get(k, '')} |")
    rest = total - sum(v for _, v in floor["routines"].most_common(limit))
    lines.append(f"| others | {n(rest)} | {100 * rest / total:.1f} % | |")
    return lines


def floor_call_lines(floor):
    lines = ["| call | count | why |", "|---|---|---|"]
    for name, count in floor["call_counts"].items():
        lines.append(f"| `{name}` | {count} | {WHY_FLOOR_CALL.get(name, '')} |")
    return lines


def gap_causes(p, floor, target):
    """What costs the difference of an unmet target, from the measurements."""
    diff = collections.Counter(p["routines"])
    diff.subtract(floor["routines"])
    largest = ", ".join(f"`{k}` {v:+,}" for k, v in diff.most_common(4) if v > 0)
    extra = p["instructions"] - floor["instructions"]
    if target.startswith("instructions"):
        return f"{extra:+,} instructions over the C floor; the largest: {largest}."
    if target.startswith("system calls"):
        names = ", ".join(f"{k} ×{a - b}" for k, (a, b) in calls_beyond(p, floor).items())
        return f"the calls beyond the C floor's: {names}."
    if target.startswith("wall"):
        return (f"{extra:+,} instructions ({100 * extra / floor['instructions']:+.1f} %), "
                f"{p['minor_faults'] - floor['minor_faults']:+,.0f} page faults and "
                f"{p['rss_kib'] - floor['rss_kib']:+,.0f} KiB of peak RSS over the C floor.")
    if target.startswith("no file"):
        return "; ".join(c["text"][:80] for c in files_opened_or_read(p["calls_pipe"]))
    return "the writes to standard output: " + "; ".join(
        c["text"][:80] for c in writes_to_stdout(p["calls_pipe"]))


def cost_over_floor(p, floor):
    extra = p["instructions"] - floor["instructions"]
    calls = sum(a - b for a, b in calls_beyond(p, floor).values())
    return (f"{extra:+,} instructions ({100 * extra / floor['instructions']:+.1f} %), "
            f"{calls:+} system calls, "
            f"{p['minor_faults'] - floor['minor_faults']:+,.0f} page faults, "
            f"{p['rss_kib'] - floor['rss_kib']:+,.0f} KiB of peak RSS, "
            f"{(p['file_size'] - floor['file_size']) / 1024:+,.0f} KiB of file (of which "
            f"{(p['debug_size'] - floor['debug_size']) / 1024:,.0f} KiB debug information) and "
            f"{(p['loaded_size'] - floor['loaded_size']) / 1024:+,.0f} KiB loaded")


def closing_note(ours, floor, gfortran, walls):
    lines = []
    for p in ours:
        unmet = [(name, value) for name, value, ok in targets(p, floor, gfortran, walls) if not ok]
        verdict_text = "every target met" if not unmet else f"{len(unmet)} target(s) not met"
        lines.append(f"- {p['name']}: {verdict_text}. Over the C floor it costs "
                     f"{cost_over_floor(p, floor)}.")
        for name, value in unmet:
            lines.append(f"  - {name}: {value}; {gap_causes(p, floor, name)}")
    top = floor["routines"].most_common(3)
    lines.append(f"- The C floor's own {n(floor['instructions'])} instructions are glibc's static "
                 "start-up and exit; the largest routines: " +
                 ", ".join(f"`{k}` {100 * v / floor['instructions']:.0f} %" for k, v in top) +
                 " (table above).")
    return lines


def irelative_count(path):
    return sum("IRELATIV" in line for line in run("readelf", "-rW", path).splitlines())


def machine_lines(work, runs, rounds, warmup, rss_runs):
    cpu = "unknown"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    os_name = "Linux"
    if os.path.exists("/etc/os-release"):
        with open("/etc/os-release") as f:
            for line in f:
                if line.startswith("PRETTY_NAME="):
                    os_name = line.split("=", 1)[1].strip().strip('"')
    with open(os.path.join(work, "caller-env-count")) as f:
        env_count = f.read().strip()
    return [
        f"- Date: {datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC",
        f"- Machine: {cpu}, {os.cpu_count()} logical processors; {os_name}; "
        f"kernel {platform.release()}",
        f"- Tools: {first_line('gcc', '--version')}; {first_line('gfortran', '--version')}; "
        f"glibc {first_line('getconf', 'GNU_LIBC_VERSION').split()[-1]}; "
        f"{first_line('valgrind', '--version')}; {first_line('strace', '-V')}; "
        f"{first_line('hyperfine', '--version')}",
        f"- Instructions: valgrind's callgrind, standard output on a pipe, in the fixed "
        f"environment `PATH=/usr/bin:/bin` and in the caller's ({env_count} variables).",
        "- System calls: `strace -f -c`, standard output on a pipe (it leaves out exit_group, "
        "which does not return); the writes also with standard output on a file.",
        "- Every program runs as a fresh copy in one folder: how a binary came into the page "
        "cache (written by the linker or by cp) changes its page faults and resident memory.",
        f"- Wall time: hyperfine without a shell, output to a pipe, {rounds} rounds of "
        f"{runs} runs each ({warmup} warm-up runs, the order rotated from round to round); the "
        "ratio is the median over the rounds of each round's median divided by the C floor's "
        "of the same round, and the range is the rounds' lowest and highest.",
        f"- Peak RSS and minor page faults: median of {rss_runs} runs under `bench/peak_rss.c` "
        "(getrusage of the child); the wrapper's own child before exec, the floor of this "
        f"measurement, peaks at {peak_rss(os.path.join(work, 'measurement-floor.rss'))[0]:,.0f}"
        " KiB.",
        "- Loaded size: text + data + bss, as `size` gives it; caldrix's file size includes "
        "its debug information, which the traceback reads.",
    ]


def main():
    work, results_path = sys.argv[1], sys.argv[6]
    runs, rounds, warmup, rss_runs = (int(v) for v in sys.argv[2:6])
    listed = programs(work)
    measured = [collect(work, p) for p in listed if p["status"] == "ok" and p["role"] != "control"]
    skipped = [p for p in listed if p["status"] != "ok"]
    by_name = {p["name"]: p for p in measured}
    floor = by_name["c-floor"]
    gfortran = by_name.get("gfortran")
    walls = wall_times(work, rounds)
    ours = [p for p in measured if p["role"] == "ours"]

    out = ["# Benchmark: the operation check's start-up", ""]
    out += machine_lines(work, runs, rounds, warmup, rss_runs) + [""]
    out += ["## Table", ""]
    out += table(measured, skipped, floor, walls)
    if gfortran:
        out += ["", f"\\* gfortran (dynamic) counted under callgrind: "
                f"{n(gfortran['instructions'])} in the fixed environment, less "
                f"{n(gfortran['valgrind_additions'])} that valgrind itself adds to a dynamic "
                "program (its preloaded library and its library path, each measured as one "
                "more of its kind); the same is taken off in the caller's environment."]
    out += ["", "## Targets", ""]
    for p in ours:
        out += [f"### {p['name']}", "", "| target | measured | |", "|---|---|---|"]
        out += [f"| {name} | {value} | {verdict(ok)} |"
                for name, value, ok in targets(p, floor, gfortran, walls)]
        out += ["", f"System calls of {p['name']} beyond the C floor's, standard output on a "
                "pipe:", ""]
        out += calls_beyond_lines(p, floor)
        out += ["", "and with standard output on a file (no target; a disk file is cut behind "
                "its first record):", ""]
        out += calls_beyond_lines(p, floor, "calls_file")
        out += [""]
    out += ["## Where the cost goes", ""]
    for p in ours:
        out += [f"Instructions of {p['name']} beyond the C floor's, by routine (exclusive, "
                "fixed environment):", ""]
        out += difference_lines(p, floor) + [""]
    out += [f"The C floor itself is glibc's static start-up and exit around one write: "
            f"{n(floor['instructions'])} instructions, {irelative_count(floor['path'])} "
            "IRELATIVE relocations, these routines:", ""]
    out += floor_routine_lines(floor) + [""]
    out += ["and these system calls, standard output on a pipe:", ""]
    out += floor_call_lines(floor) + [""]
    out += ["## Closing note", ""] + closing_note(ours, floor, gfortran, walls) + [""]

    text = "\n".join(out).rstrip() + "\n"
    with open(results_path, "w") as f:
        f.write(text)
    print(text)


if __name__ == "__main__":
    main()
