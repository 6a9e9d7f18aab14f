#include "platform/spreadsheet/lector.h"

#include "platform/spreadsheet/lectura.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <new>
#include <utility>
#include <vector>

namespace hoja {

bool leeLibro(const QString& ruta, std::vector<Fila>* filas, QString* error) {
    auto falla = [&](const QString& texto) {
        if (error)
            *error = texto;
        return false;
    };
    // Only a regular file is opened: a FIFO or a device would block the
    // read or feed it without end.
    const QFileInfo info(ruta);
    if (info.exists() && !info.isFile())
        return falla(QStringLiteral("%1 no es un fichero normal; no se lee como libro.").arg(ruta));
    QFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly))
        return falla(QStringLiteral("No se puede leer el libro %1: %2.").arg(ruta, razonSistema(errno)));
    const QString noEsLibro = QStringLiteral("%1 no es un libro de hojas de cálculo (.xlsx, .ods o .xls).").arg(ruta);
    // Everything is read on this thread, and whatever stops the reading
    // comes back as the reason: the workbook is taken whole or not at all.
    try {
        const QByteArray contenido = fichero.readAll();
        lectura::Hoja hoja;
        if (lectura::esXls(contenido)) {
            lectura::leeXls(contenido, hoja);
        } else if (contenido.startsWith("PK")) {
            Paquete p(contenido);
            QByteArray tipo;
            if (p.tiene(QStringLiteral("mimetype")) && p.parte(QStringLiteral("mimetype"), &tipo) &&
                !tipo.startsWith("application/vnd.oasis.opendocument.spreadsheet"))
                return falla(noEsLibro);
            if (!tipo.isEmpty() || (p.tiene(QStringLiteral("content.xml")) && !p.tiene(QStringLiteral("[Content_Types].xml"))))
                lectura::leeOds(p, hoja);
            else if (lectura::esXlsx(p))
                lectura::leeXlsx(p, hoja);
            else
                return falla(noEsLibro);
        } else {
            return falla(noEsLibro);
        }
        std::vector<Fila> leidas = hoja.filas();
        if (filas)
            *filas = std::move(leidas);
        return true;
    } catch (const ErrorLibro& e) {
        return falla(QStringLiteral("No se pudo leer el libro %1: %2.").arg(ruta, e.motivo()));
    } catch (const std::bad_alloc&) {
        return falla(QStringLiteral("No se pudo leer el libro %1: no hay memoria bastante para leerlo.").arg(ruta));
    } catch (...) {
        return falla(QStringLiteral("No se pudo leer el libro %1: %2.").arg(ruta, libroDanado().motivo()));
    }
}

}  // namespace hoja
