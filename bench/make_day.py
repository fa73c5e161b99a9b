#!/usr/bin/env python3
"""Make a day instance for arrange_bench, shaped like the days in ../shared/bench.

Usage: make_day.py --classes N [--seed S] [--rows L] [--first-empty P] --out FILE

The day is built arranged first: every class holds one block of 5 to 8 lessons from
row 1, and the teachers take their lessons in runs of rows, so an arrangement with few
idle periods exists and no teacher is due in two classes at once. About one lesson in
twelve has two teachers. The lessons of every class are then shuffled within its block,
which leaves clashes and idle periods for the arrangement to remove.
Standard library only.
"""
import argparse
import json
import random

SURNAMES = ["Иванов", "Петров", "Сидоров", "Смирнов", "Кузнецов", "Попов", "Васильев",
            "Соколов", "Михайлов", "Новиков", "Федоров", "Морозов", "Волков", "Алексеев",
            "Лебедев", "Семенов", "Егоров", "Павлов", "Козлов", "Степанов", "Николаев",
            "Орлов", "Андреев", "Макаров", "Никитин", "Захаров", "Зайцев", "Соловьев",
            "Борисов", "Яковлев", "Григорьев", "Романов", "Воробьев", "Сергеев", "Фролов"]
INITIALS = "АБВГДЕЖЗИКЛМНОПРСТЮЯ"
SUBJECTS = ["Математика", "Русский язык", "Литература", "Английский язык", "История",
            "Обществознание", "География", "Биология", "Физика", "Химия", "Информатика",
            "Физкультура", "Музыка", "ИЗО", "Технология", "ОБЖ", "Алгебра", "Геометрия"]
SHARED = ["Английский язык", "Технология", "Информатика"]


def make_names(count, rng):
    names, seen = [], set()
    while len(names) < count:
        surname = rng.choice(SURNAMES)
        if rng.random() < 0.5:
            surname = surname + "а"
        name = "%s %s.%s." % (surname, rng.choice(INITIALS), rng.choice(INITIALS))
        if name not in seen:
            seen.add(name)
            names.append(name)
    return names


def make_day(classes, rows, first_empty, rng):
    class_names, in_grade = [], {}
    for k in range(classes):
        grade = 5 + k * 7 // classes
        n = in_grade.get(grade, 0)
        in_grade[grade] = n + 1
        letters = "абвгдежзиклмнопрстуфхцчшэюя"
        class_names.append("%d%s%s" % (grade, letters[n % len(letters)],
                                       "" if n < len(letters) else str(n // len(letters))))
    sizes = [min(rows, 5 + (k * 3 // classes) + (1 if rng.random() < 0.4 else 0))
             for k in range(classes)]
    starts = [1 + (rng.randint(0, first_empty) if first_empty else 0) for _ in range(classes)]
    sizes = [min(s, rows - st + 1) for s, st in zip(sizes, starts)]
    grid = [[None] * rows for _ in range(classes)]
    free = {(k, r) for k in range(classes) for r in range(starts[k] - 1, starts[k] - 1 + sizes[k])}

    teachers = []  # [name, subject, rows taught]
    names = make_names(classes * 4 + 40, rng)
    while free:
        name = names[len(teachers)]
        subject = rng.choice(SUBJECTS)
        load = rng.randint(2, 7)
        open_rows = sorted({r for _, r in free})
        first = rng.choice(open_rows)
        # The rows nearest to the first one that still have a free class.
        chosen = sorted(open_rows, key=lambda r: (abs(r - first), r))[:load]
        taught = set()
        for r in chosen:
            options = [k for k in range(classes) if (k, r) in free]
            k = rng.choice(options)
            free.discard((k, r))
            taught.add(r)
            grid[k][r] = {"subject": subject, "teachers": [name]}
        teachers.append([name, subject, taught])

    # A second teacher for some lessons, free in that row.
    for k in range(classes):
        for r in range(rows):
            cell = grid[k][r]
            if not cell or cell["subject"] not in SHARED and rng.random() > 0.03:
                continue
            if rng.random() > 0.5:
                continue
            partners = [t for t in teachers if r not in t[2] and t[0] != cell["teachers"][0]]
            if partners:
                t = rng.choice(partners)
                t[2].add(r)
                cell["teachers"].append(t[0])

    # Shuffle every class within its block.
    for k in range(classes):
        block = grid[k][starts[k] - 1:starts[k] - 1 + sizes[k]]
        rng.shuffle(block)
        grid[k][starts[k] - 1:starts[k] - 1 + sizes[k]] = block
    return {
        "name": "gen-%d" % classes,
        "lessonsPerDay": rows,
        "firstEmptyAllowed": first_empty,
        "maxLesson": rows,
        "classes": class_names,
        "teachers": [t[0] for t in teachers],
        "days": [grid],
        "locked": [],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--classes", type=int, required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--rows", type=int, default=8)
    parser.add_argument("--first-empty", type=int, default=0)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    day = make_day(args.classes, args.rows, args.first_empty, random.Random(args.seed))
    with open(args.out, "w", encoding="utf-8") as f:
        json.dump(day, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
