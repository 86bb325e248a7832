"""Measures the game and a bare SDL2 window under the same X server."""
import os
import subprocess
import sys
import time

BUILD = sys.argv[1]
GAME = os.path.join(BUILD, "vozera")
BARE = os.path.join(BUILD, "bench", "bench_bare_window")
PASS_RATE = os.path.join(BUILD, "bench", "bench_pass_rate")
TICKS = os.sysconf("SC_CLK_TCK")
PHASE_SECONDS = 10.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def cpu_percent(pid, seconds=PHASE_SECONDS):
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100.0 * (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start)


def find_window(name, timeout=20.0):
    # Polls without xdotool's --sync, which looks only twice a second.
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[0]
        time.sleep(0.002)
    raise SystemExit(f"no window named {name!r}")


def screen_has_light_pixel(window):
    data = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True, timeout=10).stdout
    header_size = int.from_bytes(data[0:4], "big")
    ncolors = int.from_bytes(data[76:80], "big")
    pixels = data[header_size + ncolors * 12:]
    return any(b > 0x80 for b in pixels[::7])


def keys(window, *names):
    for name in names:
        subprocess.run(["xdotool", "key", "--window", window, name], check=True)
        time.sleep(0.15)


def type_text(window, text):
    subprocess.run(["xdotool", "type", "--window", window, "--delay", "120", text], check=True)


def main():
    results = {}
    first_frames = []
    for attempt in range(5):
        started = time.monotonic()
        game = subprocess.Popen([GAME])
        window = find_window("The Vozera Of Morvayne")
        while not screen_has_light_pixel(window):
            if time.monotonic() - started > 20:
                raise SystemExit("no frame within 20 s")
        first_frames.append(1000 * (time.monotonic() - started))
        if attempt < 4:
            game.kill()
            game.wait(timeout=20)
    first_frames.sort()
    results["first frame (ms)"] = f"{first_frames[2]:.0f} (median of 5, worst {first_frames[-1]:.0f})"
    time.sleep(1.0)
    results["introduction"] = cpu_percent(game.pid)
    keys(window, "space", "space")
    time.sleep(1.0)
    results["command prompt"] = cpu_percent(game.pid)
    type_text(window, "help")
    keys(window, "Return")
    time.sleep(1.0)
    results["help screen"] = cpu_percent(game.pid)
    keys(window, "a", "b")
    time.sleep(0.5)
    type_text(window, "quit")
    keys(window, "Return")
    time.sleep(1.0)
    results["end prompt"] = cpu_percent(game.pid)
    results["peak RSS (MB)"] = peak_rss_mb(game.pid)
    keys(window, "space")
    game.wait(timeout=20)

    bare = subprocess.Popen([BARE])
    find_window("Bare Window")
    time.sleep(1.0)
    bare_cpu = cpu_percent(bare.pid, 2 * PHASE_SECONDS)
    bare_rss = peak_rss_mb(bare.pid)
    bare.terminate()
    bare.wait(timeout=20)

    passes = float(subprocess.run([PASS_RATE], capture_output=True, text=True, timeout=60).stdout.strip())

    print(f"{'':34}{'game':>12}{'bare window':>14}")
    for phase in ("introduction", "command prompt", "help screen", "end prompt"):
        print(f"{'CPU % of a core, ' + phase:34}{results[phase]:>12.2f}{bare_cpu:>14.2f}")
    print(f"{'passes per second':34}{passes:>12.2f}{'30 frames/s':>14}")
    print(f"{'first frame (ms)':34}{results['first frame (ms)']:>12}")
    print(f"{'peak RSS (MB)':34}{results['peak RSS (MB)']:>12.1f}{bare_rss:>14.1f}")


if __name__ == "__main__":
    main()
