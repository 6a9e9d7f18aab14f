#pragma once
#include "platform/ui/dialogos.h"

class QFileDialog;
class QWidget;

namespace ui {

// Qt's own file chooser as the service shows it, in Spanish throughout
// (tests look at it without running it); the caller owns it.
QFileDialog* dialogoFicheros(QWidget* padre, const QString& titulo, const QString& inicial, const QString& filtro);

// The service that shows real Qt dialogs, parented to the active window.
class DialogosQt : public Dialogos {
public:
    void mensaje(const QString& texto, Icono icono, const QString& titulo) override;
    bool pregunta(const QString& texto, const QString& titulo, Icono icono, PorDefecto defecto) override;
    bool aceptaCancela(const QString& texto, const QString& titulo, Icono icono) override;
    int tresOpciones(const QString& texto, const QString& titulo, const QStringList& botones) override;
    QString entrada(const QString& texto, const QString& titulo, const QString& inicial) override;
    QString ficheroAbrir(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString ficheroGuardar(const QString& titulo, const QString& inicial, const QString& filtro) override;
    QString carpeta(const QString& titulo, const QString& inicial) override;
    void pitido() override;
    QVariant modal(const QString& nombre, const std::function<QVariant()>& mostrar) override;
};

}  // namespace ui
