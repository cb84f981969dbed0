# cmake -DSOURCE=<data folder> -DCIBLE=<build folder> -P CopierDonnees.cmake
#
# Copies the installation's folders that exist ("Ressources", "algebre") from
# SOURCE into CIBLE; files already there and unchanged are left alone.
foreach(dossier Ressources algebre)
    if(IS_DIRECTORY ${SOURCE}/${dossier})
        file(COPY ${SOURCE}/${dossier} DESTINATION ${CIBLE})
    endif()
endforeach()
