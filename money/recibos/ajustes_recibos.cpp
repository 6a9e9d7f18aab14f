#include "money/recibos/ajustes_recibos.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/lector_ajustes.h"

#include <QRegularExpression>

namespace recibos {

Ajustes Ajustes::carga() {
    Ajustes a;
    ficheros::LectorAjustes l(Basico::Ruta_Fichero(kFicheroAjustes));
    if (!l.abierto() || l.fin())
        return a;
    a.localidad = l.leeLinea();
    a.expedidor = l.leeLineasHastaFin();
    // An empty issuer block is written as one empty line.
    if (a.expedidor == QStringList{QString()})
        a.expedidor.clear();
    return a;
}

bool Ajustes::guarda() const {
    ficheros::EscritorAjustes e(Basico::Ruta_Fichero(kFicheroAjustes));
    e.imprime(localidad);
    if (expedidor.isEmpty())
        e.imprime(QString());
    for (const QString& l : expedidor)
        e.imprime(l);
    return e.cierra();
}

QStringList Ajustes::lineas(const QString& texto) {
    if (texto.isEmpty())
        return {};
    static const QRegularExpression fin(QStringLiteral("\r\n|\n|\r"));
    return texto.split(fin);
}

}  // namespace recibos
