/*
 * Keeps the list of label configurations as pairs of name and number in a text file, and creates
 * or deletes the files that belong to each number. lee and escribe pass the whole list through the
 * same declaration, so both agree on its layout. nueva and borra work on a copy and replace the
 * caller's list only after the copy has been written, which keeps memory and disk in step. The
 * list is written before the files of a configuration are copied or deleted, so a failure there
 * leaves the list already changed.
 */
#include "reports/etiquetas/lista_etiquetas.h"

#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "reports/etiquetas/configuracion_etiqueta.h"

#include <algorithm>
#include <cmath>

namespace listaEtiquetas {

namespace {

const QString kCampoNombre = QStringLiteral("nombre"), kCampoNumero = QStringLiteral("número");

// Pairs of lines to the end of the file, each as it stands; a last name
// without its number line still counts.
ficheros::DeclaracionAjustes declaracion() {
    ficheros::DeclaracionAjustes d{kFichero, {}};
    d.registro = {{kCampoNombre, ficheros::TipoAjuste::Texto, QString()},
                  {kCampoNumero, ficheros::TipoAjuste::Texto, QString()}};
    d.registroCortoCuenta = true;
    return d;
}

// A number line read as every settings number is, by its leading number:
// "6abc" is 6. A line without one ("../x") is kept as it is, so that it is
// refused with its message and never names a file.
QString numeroLeido(const QString& linea) {
    const QString t = linea.trimmed();
    const ficheros::ValorLeido n = ficheros::leeValor({kCampoNumero, ficheros::TipoAjuste::Numero}, t);
    const double v = n.valor.toDouble();
    // The upper bound is tested before rounding, so what passes cannot round above kMayorNumero:
    // 999999999.4 becomes 999999999 and 999999999.5 is kept as text. Written as a negation so that
    // a NaN is refused too.
    if (n.motivo || t.isEmpty() || !(v >= 0.5 && v < kMayorNumero + 0.5))
        return t;
    return QString::number(qlonglong(std::nearbyint(v)));
}

}  // namespace

std::optional<QString> avisoFichero() {
    const std::optional<QString> raro = ficheros::noEsFicheroNormal(Basico::rutaExistente(kFichero));
    if (!raro)
        return std::nullopt;
    return QStringLiteral("No se puede usar la lista de configuraciones de etiquetas %1: %2.").arg(kFichero, *raro);
}

// An unreadable file and an empty one both give an empty list; avisoFichero is what tells the user
// about a file that is not a plain one.
QList<Entrada> lee() {
    QList<Entrada> r;
    const ficheros::LecturaAjustes l = ficheros::leeAjustes(declaracion(), Basico::rutaExistente(kFichero));
    if (l.error)
        return r;  // said by avisoFichero, or refused by the window before it reads
    for (const ficheros::ValoresAjustes& e : l.valores.registros)
        r.append({e.texto(kCampoNombre), numeroLeido(e.texto(kCampoNumero))});
    return r;
}

bool escribe(const QList<Entrada>& lista) {
    ficheros::ValoresAjustes v;
    for (const Entrada& e : lista) {
        ficheros::ValoresAjustes par;
        par.fija(kCampoNombre, e.nombre);
        par.fija(kCampoNumero, e.numero);
        v.registros.push_back(par);
    }
    // A FIFO, device or folder in its place is never replaced.
    return !ficheros::grabaAjustes(declaracion(), v, Basico::rutaExistente(kFichero));
}

bool numeroValido(const QString& numero) {
    // Nine digits at most keep toInt in mayorNumero within an int, as 999999999 is below
    // 2147483647.
    if (numero.isEmpty() || numero.size() > 9)
        return false;
    // Compared with the ASCII digits, so signs, spaces, dots, slashes and the digits of other
    // scripts are refused. Leading zeros pass.
    for (const QChar c : numero)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString avisoNumero(const Entrada& e) {
    return QStringLiteral("La configuración de etiquetas «%1» tiene un número no válido («%2») en %3; "
                          "el número ha de ser de cifras.")
        .arg(e.nombre, e.numero, kFichero);
}

// An empty list gives 0. For numbers 1, 6 and "x" the result is 6, so the next configuration gets
// 7 and the gap from 2 to 5 is not filled.
int mayorNumero(const QList<Entrada>& lista) {
    int mayor = 0;
    for (const Entrada& e : lista)
        if (numeroValido(e.numero))
            mayor = std::max(mayor, e.numero.toInt());
    return mayor;
}

void creaSiFalta() {
    if (Basico::existeEnDatos(kFichero) || avisoFichero())
        return;
    // The list goes first: if it cannot be written, no model is copied. The results of the copies
    // are ignored, so the entry stays even when a copy fails.
    if (!escribe({{QStringLiteral("Ejemplo"), QStringLiteral("1")}}))
        return;
    if (Basico::existeEnDatos(kModelo))
        (void)ficheros::copia(Basico::rutaExistente(kModelo), Basico::rutaExistente(QStringLiteral("1.eti")));
    if (Basico::existeEnDatos(kModeloFuentes))
        (void)ficheros::copia(Basico::rutaExistente(kModeloFuentes), Basico::rutaExistente(QStringLiteral("1t.eti")));
}

Alta nueva(QList<Entrada>& lista, int& mayor, const QString& nombre) {
    // One more would have ten digits, which numeroValido refuses.
    if (mayor >= kMayorNumero)
        return {std::nullopt, QStringLiteral("No se puede crear otra configuración de etiquetas: la más alta de %1 ya "
                                             "tiene el número %2, el mayor que admite.")
                                  .arg(kFichero)
                                  .arg(kMayorNumero)};
    const Entrada e{nombre, QString::number(mayor + 1)};
    QList<Entrada> nuevaLista = lista;
    nuevaLista.append(e);
    if (!escribe(nuevaLista))
        return {std::nullopt, etiquetas::avisoEscritura(kFichero)};
    // Only now, with the file written, do the caller's list and mayor change. If the copy below
    // fails, the entry is returned together with the message, because it is already in the list.
    lista = nuevaLista;
    ++mayor;
    const QString hoja = etiquetas::Inicializa_Ficheros(e.numero).Fichero;
    if (Basico::existeEnDatos(kModelo) &&
        !ficheros::copia(Basico::rutaExistente(kModelo), Basico::rutaExistente(hoja)))
        return {e, etiquetas::avisoEscritura(hoja)};
    return {e, QString()};
}

QString borra(QList<Entrada>& lista, int k) {
    // An index outside the list changes nothing and returns the same empty text as a deletion that
    // worked.
    if (k < 0 || k >= lista.size())
        return QString();
    // A copy, not a reference: lista is replaced below before e.numero is used to name the files.
    const Entrada e = lista.at(k);
    if (!numeroValido(e.numero))
        return avisoNumero(e);
    QList<Entrada> resto = lista;
    resto.removeAt(k);
    if (!escribe(resto))
        return etiquetas::avisoEscritura(kFichero);
    lista = resto;
    QStringList quedan;
    // Files that do not exist are passed over, and one that cannot be deleted does not stop the
    // rest; the failures are gathered into one message.
    for (const QString& f : etiquetas::Inicializa_Ficheros(e.numero).todos())
        if (Basico::existeEnDatos(f) && !ficheros::borra(Basico::rutaExistente(f)))
            quedan << f;
    if (!quedan.isEmpty())
        return QStringLiteral("No se han podido borrar los ficheros: %1.").arg(quedan.join(QStringLiteral(", ")));
    return QString();
}

}  // namespace listaEtiquetas
