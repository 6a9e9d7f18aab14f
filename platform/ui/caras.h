#pragma once
// The faces the layouts, tickets, labels and windows name, and the Debian
// face each is drawn with. Most have a metric-compatible twin (the same
// advance widths, so a text takes the room it was laid out for); the rest get
// the installed face closest to them in width. Every window (through Qt's
// substitution table) and every printout (through the printer's font
// choice) goes through this one table.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

struct Cara {
    QString nombre;   // as the layouts name it
    QString debian;   // the face drawn in its place
    bool gemela;      // metric-compatible (same widths), or only the closest
    bool negrita;     // drawn bold (a heavy face drawn with a bold weight)
    QString paquete;  // the Debian package that brings it
    // Width of "0123456789" in the named face, in ems (its digits' advance
    // times ten): what the closest face was chosen by.
    double anchoCifras;
};

const QList<Cara>& caras();

// The entry for a family name (case not minded), or nullptr.
const Cara* caraDe(const QString& nombre);

// The families to ask Qt for a named face: the name, then its Debian face.
QStringList familiasDe(const QString& nombre);

// Once, after the QApplication exists: registers the face files fontconfig
// does not list (Wine's Tahoma lives in Wine's own folder) and puts the
// table into Qt's substitutions, so every QFont naming one of these faces
// draws its Debian face.
void instalaCaras();

// A TrueType face's bytes marked as weight 600 and not bold, so that Qt
// emboldens its outlines when a bold is asked of it; empty when the bytes
// are no such face.
QByteArray negritaSintetica(QByteArray datos);

}  // namespace ui
