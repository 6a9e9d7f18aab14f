#pragma once
// The list of label configurations, lstEti.txt in the data folder: pairs of
// lines, the name as typed and the number n whose files (n.eti ...) make
// the configuration. The list window adds and deletes entries; the label
// window reads them and creates the list on its first use.
//
// A number line names files that a deletion removes, so only a number of
// decimal digits is taken as one: any other ("../x") is refused with a
// message and its files are never touched.

#include <QList>
#include <QString>
#include <optional>

namespace listaEtiquetas {

inline const QString kFichero = QStringLiteral("lstEti.txt");
inline const QString kModelo = QStringLiteral("confet1.dll");
inline const QString kModeloFuentes = QStringLiteral("confet1t.dll");

struct Entrada {
    QString nombre;  // as typed, untrimmed
    // The number line's leading number ("6abc" is "6"), or the line
    // trimmed when it has none from 1 to kMayorNumero.
    QString numero;
    bool operator==(const Entrada&) const = default;
};

// The message when lstEti.txt is there but is not a plain file (a FIFO, a
// device, a folder, a link to one): it is then neither read nor written.
std::optional<QString> avisoFichero();
// The entries in file order (none when the file is missing or is not a
// plain file).
QList<Entrada> lee();
// Writes the list whole; false when it could not be written (the old file
// stays as it was).
bool escribe(const QList<Entrada>& lista);

// Decimal digits only, at least one and at most nine: numbers up to
// kMayorNumero.
bool numeroValido(const QString& numero);
inline constexpr int kMayorNumero = 999999999;
// The message for an entry whose number is not one.
QString avisoNumero(const Entrada& e);
// The highest number of the list (a line that is not a valid number counts 0).
int mayorNumero(const QList<Entrada>& lista);

// On the label window's first use: when lstEti.txt is missing (not when
// something else stands in its place), writes it
// with "Ejemplo" and "1" and copies the model files to 1.eti and 1t.eti
// (each only when it is there).
void creaSiFalta();

// Adds a configuration named `nombre` with the number after `mayor` (which
// it raises), writes the list and copies confet1.dll to n.eti. The new
// entry, or the message for the user (the list unchanged when the list file
// could not be written, or when `mayor` is kMayorNumero already).
struct Alta {
    std::optional<Entrada> entrada;
    QString aviso;
};
Alta nueva(QList<Entrada>& lista, int& mayor, const QString& nombre);

// Removes entry k (from 0): writes the list without it, then deletes its
// nine files. Empty when done; otherwise the message (nothing changed when
// the number is not valid or the list could not be written).
QString borra(QList<Entrada>& lista, int k);

}  // namespace listaEtiquetas
