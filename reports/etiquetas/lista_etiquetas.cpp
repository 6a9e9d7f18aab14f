#include "reports/etiquetas/lista_etiquetas.h"

#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"

#include <algorithm>
#include <cmath>
#include "reports/etiquetas/configuracion_etiqueta.h"

namespace listaEtiquetas {

namespace {

// A number line read as every settings number is, by its leading number:
// "6abc" is 6. A line without one ("../x") is kept as it is, so that it is
// refused with its message and never names a file.
QString numeroLeido(const QString& linea) {
    const QString t = linea.trimmed();
    bool esNumero = false;
    const double v = ficheros::LectorAjustes::deTexto(t).leeNumero(&esNumero);
    if (!esNumero || t.isEmpty() || !(v >= 0.5 && v < kMayorNumero + 0.5))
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

QList<Entrada> lee() {
    QList<Entrada> r;
    if (!Basico::existeEnDatos(kFichero) || avisoFichero())
        return r;
    ficheros::LectorAjustes l(Basico::rutaExistente(kFichero));
    const QStringList lineas = l.leeLineasHastaFin();
    for (qsizetype i = 0; i < lineas.size(); i += 2)
        r.append({lineas.at(i), i + 1 < lineas.size() ? numeroLeido(lineas.at(i + 1)) : QString()});
    return r;
}

bool escribe(const QList<Entrada>& lista) {
    if (avisoFichero())
        return false;  // a FIFO, device or folder in its place is never replaced
    ficheros::EscritorAjustes w(Basico::rutaExistente(kFichero));
    for (const Entrada& e : lista) {
        w.imprime(e.nombre);
        w.imprime(e.numero);
    }
    return w.cierra();
}

bool numeroValido(const QString& numero) {
    if (numero.isEmpty() || numero.size() > 9)
        return false;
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
    if (!escribe({{QStringLiteral("Ejemplo"), QStringLiteral("1")}}))
        return;
    if (Basico::existeEnDatos(kModelo))
        (void)ficheros::copia(Basico::rutaExistente(kModelo), Basico::rutaExistente(QStringLiteral("1.eti")));
    if (Basico::existeEnDatos(kModeloFuentes))
        (void)ficheros::copia(Basico::rutaExistente(kModeloFuentes), Basico::rutaExistente(QStringLiteral("1t.eti")));
}

Alta nueva(QList<Entrada>& lista, int& mayor, const QString& nombre) {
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
    lista = nuevaLista;
    ++mayor;
    const QString hoja = etiquetas::Inicializa_Ficheros(e.numero).Fichero;
    if (Basico::existeEnDatos(kModelo) &&
        !ficheros::copia(Basico::rutaExistente(kModelo), Basico::rutaExistente(hoja)))
        return {e, etiquetas::avisoEscritura(hoja)};
    return {e, QString()};
}

QString borra(QList<Entrada>& lista, int k) {
    if (k < 0 || k >= lista.size())
        return QString();
    const Entrada e = lista.at(k);
    if (!numeroValido(e.numero))
        return avisoNumero(e);
    QList<Entrada> resto = lista;
    resto.removeAt(k);
    if (!escribe(resto))
        return etiquetas::avisoEscritura(kFichero);
    lista = resto;
    QStringList quedan;
    for (const QString& f : etiquetas::Inicializa_Ficheros(e.numero).todos())
        if (Basico::existeEnDatos(f) && !ficheros::borra(Basico::rutaExistente(f)))
            quedan << f;
    if (!quedan.isEmpty())
        return QStringLiteral("No se han podido borrar los ficheros: %1.").arg(quedan.join(QStringLiteral(", ")));
    return QString();
}

}  // namespace listaEtiquetas
